#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Which mesh an object shows; its MeshRenderer draws it.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
