#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of handlers called in the order they were added. Handlers may add or remove
// handlers (themselves included) while the event is being raised.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    // Adds a handler; the token removes it again.
    Token Add(Handler handler) {
        const Token token = ++state_->nextToken;
        state_->handlers.push_back({token, std::move(handler)});
        return token;
    }

    // Removes the handler added under this token; unknown tokens are ignored.
    void Remove(Token token) {
        auto& list = state_->handlers;
        list.erase(std::remove_if(list.begin(), list.end(), [token](const Entry& e) { return e.token == token; }), list.end());
    }

    void Clear() { state_->handlers.clear(); }
    bool HasHandlers() const { return !state_->handlers.empty(); }
    int Count() const { return static_cast<int>(state_->handlers.size()); }

    // Calls every handler present when the raise began and still present when its turn comes.
    void Invoke(Args... args) const {
        auto keepAlive = state_;
        std::vector<Token> tokens;
        tokens.reserve(keepAlive->handlers.size());
        for (const auto& e : keepAlive->handlers) tokens.push_back(e.token);
        for (Token token : tokens) {
            auto it = std::find_if(keepAlive->handlers.begin(), keepAlive->handlers.end(),
                                   [token](const Entry& e) { return e.token == token; });
            if (it == keepAlive->handlers.end()) continue;
            Handler copy = it->handler;
            copy(args...);
        }
    }

    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    struct State {
        Token nextToken = 0;
        std::vector<Entry> handlers;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
