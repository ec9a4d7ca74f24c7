#pragma once

// Linear remapping of a value from one range onto another.
namespace SimpleTypeExtentions {

// value's place in oldMin..oldMax (limited to the range; the start when the range is empty),
// carried over to newMin..newMax
float Remap(float value, float oldMin, float oldMax, float newMin, float newMax);
// the same in floats, cut toward zero
int Remap(int value, int oldMin, int oldMax, int newMin, int newMax);

}  // namespace SimpleTypeExtentions
