#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class InputField;
}

// The developer panel the advertisement facade opens: skips to a level of the stored battle
// counter or erases the whole save. The push advertisement stays closed while it shows.
class GMPlanel : public engine::Component {
public:
    // editor
    engine::Ref<engine::ui::InputField> level;

    // The next ordinary fight becomes fight N (the counter its statistics and the advertisement
    // permissions read), for N above 1; a smaller number is refused with a toast, other text does nothing.
    void SkipLevel();
    // Erases the whole store and flushes at once, starts every record again from its first-run
    // values and opens the merge level on the fresh save.
    void CleanUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();
};
