/*
 * Tests coroutines that components run across frames: what each kind of wait resumes on, in which
 * order routines resume, and what ends them early. Runner holds the coroutines, and each writes to
 * the runner's log when it gets past a wait, often with the frame number. A test starts some of
 * them, steps frames and compares the log. A routine belongs to the component that started it, so
 * stopping, deactivating or destroying the owner must leave nothing running.
 */
#include <limits>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using testsupport::EngineTest;

struct Runner : engine::Component {
    std::vector<std::string> log;

    engine::Routine Waits(double seconds) {
        log.push_back("begin@" + std::to_string(engine::Time::frameCount()));
        co_await engine::WaitForSeconds(seconds);
        log.push_back("end@" + std::to_string(engine::Time::frameCount()));
    }
    engine::Routine Realtime(double seconds) {
        co_await engine::WaitForSecondsRealtime(seconds);
        log.push_back("real@" + std::to_string(engine::Time::frameCount()));
    }
    engine::Routine Frames() {
        co_await engine::NextFrame();
        log.push_back("frame@" + std::to_string(engine::Time::frameCount()));
        co_await engine::WaitForEndOfFrame();
        log.push_back("eof@" + std::to_string(engine::Time::frameCount()));
    }
    // Takes a pointer because the test changes the flag while the routine waits; the flag has to
    // outlive the routine.
    engine::Routine Until(const bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        log.push_back("until@" + std::to_string(engine::Time::frameCount()));
    }
    engine::Routine Child() {
        log.push_back("child");
        co_await engine::WaitForSeconds(0.1);
        log.push_back("child done");
    }
    // Starting the parent runs the child straight away up to its first wait; the parent goes on
    // only after the child's last line.
    engine::Routine Parent() {
        co_await Child();
        log.push_back("parent done");
    }
    // The label is taken by value, so the coroutine keeps its own copy. A reference to the
    // caller's temporary string would dangle after the first wait.
    engine::Routine Labelled(std::string label, double seconds) {
        co_await engine::WaitForSeconds(seconds);
        log.push_back(label);
    }
    engine::Routine LabelledNextFrame(std::string label) {
        co_await engine::NextFrame();
        log.push_back(label);
    }
    // The condition holds from the start, yet the routine still resumes during a frame and not
    // inside StartRoutine.
    engine::Routine LabelledUntil(std::string label) {
        co_await engine::WaitUntil([] { return true; });
        log.push_back(label);
    }
    // The handle is read through the pointer only after the wait, so the caller may start the
    // victim later and fill the handle in then.
    engine::Routine StopsAnother(double seconds, const engine::RoutineHandle* victim) {
        co_await engine::WaitForSeconds(seconds);
        StopRoutine(*victim);
        log.push_back("stopped it");
    }
    // An infinite wait is never due, so the routine counts as running until something stops it.
    engine::Routine Forever() {
        co_await engine::WaitForSeconds(std::numeric_limits<double>::infinity());
        log.push_back("never");
    }
};

class Routines : public EngineTest {
protected:
    // The base class is constructed first, so the fixture's engine exists by the time this
    // initializer creates the object.
    Runner* runner = engine::GameObject::Create("runner")->AddComponent<Runner>();
};

TEST_F(Routines, BodyRunsUpToFirstWaitInsideStart) {
    runner->StartRoutine(runner->Waits(1.0));
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin@0"}));
}

// A wait resumes on the first frame where the elapsed scaled time reaches it; 0 s means next frame.
TEST_F(Routines, ScaledSecondsWaitKinds) {
    struct Case {
        double wait;
        float timeScale;
        std::string expected;
    };
    // Frames are 1/60 s: 0.5 s takes 30 of them, and 1 s at double speed gains 2/60 s a frame and
    // takes 30 as well.
    for (const Case& c : {Case{0.0, 1.0f, "end@1"}, Case{0.5, 1.0f, "end@30"}, Case{1.0, 1.0f, "end@60"},
                          Case{1.0, 2.0f, "end@30"}}) {
        engine::Engine fresh;
        auto* r = engine::GameObject::Create("r")->AddComponent<Runner>();
        engine::Time::SetTimeScale(c.timeScale);
        r->StartRoutine(r->Waits(c.wait));
        for (int i = 0; i < 120; ++i) fresh.Step(kStep);
        ASSERT_EQ(r->log.size(), 2u) << c.wait;
        EXPECT_EQ(r->log[1], c.expected) << "wait " << c.wait << " scale " << c.timeScale;
    }
}

TEST_F(Routines, RealtimeIgnoresTimeScale) {
    // With scaled time standing still the scaled wait logs its beginning and never its end, while
    // the realtime one is done after 30 frames.
    engine::Time::SetTimeScale(0.0f);
    runner->StartRoutine(runner->Realtime(0.5));
    runner->StartRoutine(runner->Waits(0.5));
    Frames(60);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin@0", "real@30"}));
}

TEST_F(Routines, NextFrameEndOfFrameAndUntil) {
    bool flag = false;
    runner->StartRoutine(runner->Frames());
    runner->StartRoutine(runner->Until(&flag));
    // The condition is false in frames 1 to 3 and is first seen true in frame 4, hence until@4.
    Frames(3);
    flag = true;
    Frames(1);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"frame@1", "eof@1", "until@4"}));
}

TEST_F(Routines, AwaitingARoutineWaitsForItToEnd) {
    runner->StartRoutine(runner->Parent());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"child"}));
    Frames(10);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"child", "child done", "parent done"}));
}

TEST_F(Routines, EndWithOwnerHandleOrStopAll) {
    auto h = runner->StartRoutine(runner->Forever());
    EXPECT_TRUE(engine::Engine::Current().routines().IsRunning(h));
    runner->StopRoutine(h);
    EXPECT_FALSE(engine::Engine::Current().routines().IsRunning(h));

    runner->StartRoutine(runner->Forever());
    runner->StartRoutine(runner->Waits(1));
    runner->StopAllRoutines();
    EXPECT_EQ(engine::Engine::Current().routines().runningCount(), 0);

    runner->StartRoutine(runner->Waits(1));
    runner->gameObject()->SetActive(false);
    // The wait of 1 s needs 60 frames, so 70 off and 70 on would each have finished it, had it
    // survived or resumed.
    Frames(70);
    runner->gameObject()->SetActive(true);
    Frames(70);
    EXPECT_EQ(runner->log.back(), "begin@0");  // deactivation ended it

    runner->StartRoutine(runner->Forever());
    // The owner goes at the end of the frame and takes its waiting routine along.
    engine::Destroy(runner->gameObject());
    Frames(1);
    EXPECT_EQ(engine::Engine::Current().routines().runningCount(), 0);
}

// due together, routines resume in the order they were started, whatever they wait for
TEST_F(Routines, RoutinesDueInTheSameFrameResumeInStartOrder) {
    runner->StartRoutine(runner->Labelled("half", 0.05));
    runner->StartRoutine(runner->LabelledNextFrame("next frame"));
    runner->StartRoutine(runner->Labelled("fifth", 0.02));
    runner->StartRoutine(runner->LabelledUntil("until"));
    runner->StartRoutine(runner->Labelled("none", 0.0));
    // One long step makes all five due together. 0.05 s comes before 0.02 s in the log because it
    // was started earlier, not because it was due earlier.
    engine.Step(0.1);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"half", "next frame", "fifth", "until", "none"}));
}

TEST_F(Routines, ARoutineStoppedByAnotherInTheSameFrameDoesNotResume) {
    engine::RoutineHandle victim;
    runner->StartRoutine(runner->StopsAnother(0.1, &victim));
    // Started after the routine that stops it and due in the same frame, so it is stopped just
    // before its turn; the bystander behind it must still get its own.
    victim = runner->StartRoutine(runner->Labelled("victim", 0.1));
    runner->StartRoutine(runner->Labelled("bystander", 0.1));
    Frames(10);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"stopped it", "bystander"}));
    EXPECT_EQ(engine.routines().runningCount(), 0);
}

TEST_F(Routines, DeactivatingAnObjectEndsTheRoutinesBelowItOnly) {
    auto* parent = engine::GameObject::Create("parent");
    auto* child = engine::GameObject::Create("child", parent->transform())->AddComponent<Runner>();
    child->StartRoutine(child->Forever());
    runner->StartRoutine(runner->Labelled("sibling", 0.1));
    // The child goes off with its parent and loses its routine. The fixture's runner is on an
    // unrelated object, so one routine remains.
    parent->SetActive(false);
    EXPECT_EQ(engine.routines().runningCount(), 1);
    Frames(10);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"sibling"}));
}

// a wait of no number never ends and leaves the other waits' order alone
TEST_F(Routines, AWaitOfNoNumberNeverEnds) {
    // Comparisons of order with NaN are all false, so such a due time could upset any ordering by
    // time. It goes in first, and a stop and a restart follow, to put that ordering to the test.
    runner->StartRoutine(runner->Labelled("never", std::numeric_limits<double>::quiet_NaN()));
    runner->StartRoutine(runner->Labelled("later", 0.2));
    auto early = runner->StartRoutine(runner->Labelled("early", 0.1));
    runner->StopRoutine(early);
    runner->StartRoutine(runner->Labelled("early again", 0.1));
    Frames(30);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"early again", "later"}));
    EXPECT_EQ(engine.routines().runningCount(), 1);
}

TEST_F(Routines, InactiveOwnerCannotStartRoutine) {
    runner->gameObject()->SetActive(false);
    // The handle tests false, and the empty log shows that the body never began: calling Waits
    // only makes the routine, and StartRoutine runs it.
    EXPECT_FALSE(runner->StartRoutine(runner->Waits(1)));
    EXPECT_TRUE(runner->log.empty());
}

}  // namespace
