/*
 * Hands a headless page straight to OpenPagePanel, with title and address unchanged.
 */
#include "platform/AdPresenter.h"

#include "platform/PagePanel.h"

namespace platform {

void HeadlessAdPresenter::ShowPage(const std::string& title, const std::string& address) { OpenPagePanel(title, address); }

}  // namespace platform
