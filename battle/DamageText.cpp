/*
 * Rounds up before formatting: 12.1 reads "-13", 0.3 reads "-1".
 */
#include "battle/DamageText.h"

#include <cmath>

std::string DamageText::Label(float damage) { return "-" + std::to_string(static_cast<long long>(std::ceil(damage))); }
