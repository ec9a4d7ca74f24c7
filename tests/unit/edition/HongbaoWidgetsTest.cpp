/*
 * Tests the withdrawal button, the pointing finger and the developer panel as running components.
 * Objects are put together inside a BuildScope, then frames or seconds pass, and the tests read
 * scales, positions, event counts and toasts. The feature switch and the time scale are static, so
 * they are set directly and reach the components without a call on them.
 */
#include <gtest/gtest.h>

#include "edition/ButtonTixian.h"
#include "edition/FingerClick.h"
#include "edition/HongbaoFloatTips.h"
#include "edition/HongbaoUIs.h"
#include "edition/Test.h"
#include "edition/TixianWin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "unit/edition/HongbaoFixture.h"

namespace {

using namespace HongbaoStarter;

class HongbaoWidgets : public testsupport::HongbaoTest {};

TEST_F(HongbaoWidgets, TheWithdrawalButtonShowsOnlyWithTheFeatureAndOpensTheWindow) {
    StartWithHbsh("1");
    ButtonTixian* tixian = nullptr;
    engine::ui::Button* button = nullptr;
    int shows = 0, backs = 0, oldClicks = 0;
    {
        engine::BuildScope scope;
        engine::GameObject* object = engine::GameObject::Create("ButtonTixian");
        // A scale other than 1 tells restoring the object's own scale apart from simply setting it
        // to 1.
        object->transform()->SetLocalScale(glm::vec3(1.5f));
        button = object->AddComponent<engine::ui::Button>();
        // Added before ButtonTixian joins the object. The count stays 0 after a click, so the
        // component does not leave earlier handlers on the button.
        button->onClick.Add([&] { ++oldClicks; });
        tixian = object->AddComponent<ButtonTixian>();
    }
    tixian->onShowTixianWin.Add([&] { ++shows; });
    tixian->onBackFromTixianWin.Add([&] { ++backs; });
    Frames(1);
    // The button hides by shrinking to zero. A click invoked in that state must still do nothing.
    EXPECT_EQ(tixian->transform()->localScale(), glm::vec3(0.0f));
    button->onClick.Invoke();
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(oldClicks, 0);

    // Set without any check or event; the button picks the change up by itself within a frame.
    HongbaoCtrl::isEnable = true;
    Frames(1);
    EXPECT_EQ(tixian->transform()->localScale(), glm::vec3(1.5f));
    button->onClick.Invoke();
    EXPECT_EQ(shows, 1);
    ASSERT_TRUE(HongbaoUIs::inst()->isShowing<TixianWin>());
    engine::FindObjectOfType<TixianWin>()->OnClick_ButtonClose();
    EXPECT_EQ(backs, 1);
}

TEST_F(HongbaoWidgets, TheFingerTapsBetweenItsPosesOnRealTime) {
    // With game time stopped, any movement below must come from real time. The scale is static and
    // is put back to 1 at the end.
    engine::Time::SetTimeScale(0.0f);
    FingerClick* finger = nullptr;
    {
        engine::BuildScope scope;
        engine::GameObject* object = engine::GameObject::Create("Finger");
        finger = object->AddComponent<FingerClick>();
        finger->fingerPoint = engine::GameObject::Create("Point", object->transform())->transform();
        finger->point1 = {0.0f, -30.0f};
        finger->scale1 = {0.8f, 0.8f};
    }
    Frames(1);
    // The poses lie 30 units apart and a leg takes 0.5 s, so the speed is 30 / 0.5 = 60 units a
    // second.
    EXPECT_FLOAT_EQ(finger->deltaDist, 60.0f);
    Seconds(0.6);  // one leg of 0.5 s is done: the finger heads back
    EXPECT_TRUE(finger->dirClick);
    EXPECT_LT(finger->fingerPoint->localPosition().y, 0.0f);
    EXPECT_LT(finger->fingerPoint->localScale().x, 1.0f);
    // The poses hold only x and y scales, so z ends up as 0.
    EXPECT_EQ(finger->fingerPoint->localScale().z, 0.0f);
    // 1.1 s in all: the way back ended at about 1.0 s, and the direction has turned again.
    Seconds(0.5);
    EXPECT_FALSE(finger->dirClick);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(HongbaoWidgets, TheDeveloperPanelCyclesItsSampleToasts) {
    StartWithHbsh("0");
    HongbaoStarter::Test* panel = nullptr;
    {
        engine::BuildScope scope;
        panel = engine::GameObject::Create("Test")->AddComponent<HongbaoStarter::Test>();
    }
    std::vector<std::string> texts;
    for (int i = 0; i < 4; ++i) {
        panel->OnClickButtonTip();
        Frames(1);
    }
    // The toasts are compared by counting texts, so the order in which they are found does not
    // matter. Four at once also shows that a new toast does not replace an older one.
    for (HongbaoFloatTips* tip : engine::FindObjectsOfType<HongbaoFloatTips>()) texts.push_back(tip->txtMsg->text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "金额不足30元"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "金额不足30元\nasdfadsfasdfa\n发送到发"), 1);

    // A key that has nothing to do with the red packet shows that the reset empties the whole
    // store.
    store.SetString("anything", "x");
    panel->OnClickButtonReset();
    EXPECT_TRUE(store.Keys().empty());
}

}  // namespace
