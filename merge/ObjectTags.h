#pragma once

// Object tags the merge scene gives.
namespace ObjectTags {
// the collider of a model standing in a shelf cell
inline constexpr const char* ItemInCell = "ItemInCell";
}  // namespace ObjectTags
