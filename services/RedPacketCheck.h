#pragma once
#include <functional>

// The new-user red-packet check the boot runs on its one channel. Until the red packets exist it
// only logs; they replace it with their own check.
void CheckShowHongbaoNotBuiltYet();
inline std::function<void()> redPacketCheck = CheckShowHongbaoNotBuiltYet;
