#include "services/RedPacketCheck.h"

#include "engine/log/Log.h"

void CheckShowHongbaoNotBuiltYet() { engine::Log::Info("red-packet check: the red packets are not in this build yet"); }
