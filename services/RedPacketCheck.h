#pragma once
#include <functional>

// The new-user red-packet check the boot runs on its one channel.
void CheckShowHongbaoOnBoot();
inline std::function<void()> redPacketCheck = CheckShowHongbaoOnBoot;
