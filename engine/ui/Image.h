#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// A sprite (or a plain colour) drawn over the rectangle: stretched whole, sliced so that its
// border keeps its size, or filled in part (bars, timers, radial cool-downs).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // where the fill starts; horizontal: Left, Right; vertical: Bottom, Top
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;

    void Populate(std::vector<UIQuad>& out) override;
    // the sprite's own size
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    void PopulateSliced(std::vector<UIQuad>& out, const Rect& r, const Rect& uv) const;
    void PopulateFilled(std::vector<UIQuad>& out, const Rect& r, const Rect& uv) const;
    void PopulateRadial(std::vector<UIQuad>& out, const Rect& r, const Rect& uv, float amount) const;
};

}  // namespace engine::ui
