#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// Where a material draws among the others: opaque ones first, then the transparent ones far to near.
struct RenderQueue {
    static constexpr int Geometry = 2000;
    static constexpr int AlphaTest = 2450;
    static constexpr int GeometryLast = 2500;  // above this, materials blend
    static constexpr int Transparent = 3000;
};

// How a surface looks: a main colour (its alpha too), an optional texture, emission and named
// float and colour properties, which effects tween by name. The lit pass reads "_Color",
// "_EmissionColor", "_Dissolve" (0 whole .. 1 gone), "_Outline" (width) and "_OutlineColor";
// other names are kept for whoever reads them.
class Material : public std::enable_shared_from_this<Material> {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kEmissionColor = "_EmissionColor";
    static constexpr const char* kDissolve = "_Dissolve";
    static constexpr const char* kOutline = "_Outline";
    static constexpr const char* kOutlineColor = "_OutlineColor";

    enum class Shading { Lit, Unlit };

    Material();
    explicit Material(const Color& color, Shading shading = Shading::Lit);
    static std::shared_ptr<Material> Create(const Color& color = Color(1.0f, 1.0f, 1.0f, 1.0f), Shading shading = Shading::Lit);
    // an independent copy (a renderer's own instance)
    std::shared_ptr<Material> Clone() const;

    std::string name;
    Shading shading = Shading::Lit;
    int renderQueue = RenderQueue::Geometry;
    bool doubleSided = false;

    // main colour and alpha
    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& color) { SetColor(kColor, color); }
    float alpha() const { return color().a; }
    void SetAlpha(float alpha);
    // drawn blended, far to near, without writing depth
    bool transparent() const { return renderQueue > RenderQueue::GeometryLast; }

    // emission (added light), the "_EmissionColor" property
    Color emission() const { return GetColor(kEmissionColor); }
    void SetEmission(const Color& color) { SetColor(kEmissionColor, color); }

    // main texture, multiplied with the colour; null draws the colour alone
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    // named properties; an unknown name reads as 0 (black for colours)
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    bool HasFloat(const std::string& name) const { return floats_.count(name) > 0; }
    void SetColor(const std::string& name, const Color& color) { colors_[name] = color; }
    Color GetColor(const std::string& name) const;
    bool HasColor(const std::string& name) const { return colors_.count(name) > 0; }

private:
    std::shared_ptr<Texture> texture_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};

}  // namespace engine
