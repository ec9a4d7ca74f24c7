#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Harlix::UI {

// A plain black overlay that follows the level events without driving them: opaque when a
// level starts loading, faded out once it has loaded. It calls nothing back.
class SceneFaderUI : public engine::Component {
public:
    float fadeTime = 0.5f;
    engine::Ref<engine::ui::Image> fadeImage;

    // Fades the image to transparent over fadeTime.
    void FadeOut();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetOpaque();
    engine::Event<int>::Token startLoadingToken_ = 0;
    engine::Event<int>::Token loadedToken_ = 0;
};

}  // namespace Harlix::UI
