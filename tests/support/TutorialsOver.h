#pragma once

namespace testsupport {

// The stored tutorial record of a player past every tutorial, for tests of what the tutorials
// would otherwise hold still or cover.
inline constexpr const char* kTutorialsOver =
    R"({"isMainTutorialEnd":{"value":true},"isCharacterMergeTutorialEnd":{"value":true},)"
    R"("isMythicUpgradeTutorialEnd":{"value":true},"passiveUITutorialEndCount":{"value":4}})";

}  // namespace testsupport
