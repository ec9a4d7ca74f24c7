/*
 * Forwards the boot's check to the edition's controller, passing null.
 */
#include "services/RedPacketCheck.h"

#include "edition/HongbaoCtrl.h"

void CheckShowHongbaoOnBoot() { HongbaoStarter::HongbaoCtrl::CheckShowHongbao(nullptr); }
