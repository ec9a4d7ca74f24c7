#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace platform {

// A publisher's page (privacy policy, user agreement, more games, feedback ...) as the stand-in
// shows it: a full-screen panel over everything but the game's dialogs, with the page's title, its
// address and a close button ("ClosePage"). It stays across scene loads until closed; null when no
// game is running.
engine::GameObject* OpenPagePanel(const std::string& title, const std::string& address);

}  // namespace platform
