/*
 * Plays frames of a small view and checks what the layers ask for: drawing everything directly,
 * drawing the kept picture of resting models again, or just showing it. Frames pass through
 * ViewOfModels::Next, which turns the camera and model numbers into inputs, so changing a number
 * stands for a movement. Tests usually call Settle first, change one thing and look at the frames
 * that follow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ViewLayers.h"

namespace {

using engine::ViewInputs;
using engine::ViewLayers;

// A view of a few models, each at a position; a frame reports them to the layers.
struct ViewOfModels {
    ViewLayers layers;
    float camera = 0.0f;
    std::vector<float> models{1.0f, 2.0f, 3.0f};

    // A model is known by the address of the list object and its index, so it stays the same model
    // when its value changes or the list grows. Removing the last entry takes that key out of the
    // frame.
    ViewLayers::Frame Next(bool force = false) {
        ViewInputs view;
        view.Add(camera);
        std::vector<ViewLayers::Draw> draws;
        for (std::size_t i = 0; i < models.size(); ++i) {
            ViewLayers::Draw draw{{&models, static_cast<int>(i)}, {}};
            draw.inputs.Add(models[i]);
            draws.push_back(draw);
        }
        return layers.Next(view, draws, force);
    }
    // frames until the models settle; the frame that drew them into the picture
    ViewLayers::Frame Settle() {
        ViewLayers::Frame frame;
        // A fresh Frame starts out direct, which lets the loop begin. It gives up after
        // kFramesToSettle + 2 frames, so layers that never settle fail a check instead of hanging
        // the test.
        for (int i = 0; i <= ViewLayers::kFramesToSettle + 1 && frame.direct; ++i) frame = Next();
        return frame;
    }
};

class ViewLayersTest : public ::testing::Test, protected ViewOfModels {};

TEST_F(ViewLayersTest, ModelsAtRestAreDrawnOnceAndThenOnlyShown) {
    EXPECT_TRUE(Next().direct) << "nothing has stood still yet";
    const ViewLayers::Frame settled = Settle();
    EXPECT_FALSE(settled.direct);
    EXPECT_TRUE(settled.drawSettled);
    EXPECT_EQ(settled.settled, (std::vector<bool>{true, true, true}));
    const ViewLayers::Frame rest = Next();
    EXPECT_FALSE(rest.direct);
    EXPECT_FALSE(rest.drawSettled) << "the picture is kept";
}

TEST_F(ViewLayersTest, AModelThatMovesLeavesThePictureAndRejoinsItOnceStill) {
    Settle();
    models[1] = 5.0f;
    const ViewLayers::Frame moved = Next();
    EXPECT_TRUE(moved.drawSettled) << "the picture still shows it where it was";
    EXPECT_EQ(moved.settled, (std::vector<bool>{true, false, true}));
    // The model is already out of the picture, so moving further must not cause another redraw of
    // it.
    models[1] = 6.0f;
    const ViewLayers::Frame moving = Next();
    EXPECT_FALSE(moving.direct);
    EXPECT_FALSE(moving.drawSettled);
    EXPECT_EQ(moving.settled, (std::vector<bool>{true, false, true}));
    ViewLayers::Frame still;
    for (int i = 0; i < ViewLayers::kFramesToSettle; ++i) still = Next();
    EXPECT_TRUE(still.drawSettled);
    EXPECT_EQ(still.settled, (std::vector<bool>{true, true, true}));
}

TEST_F(ViewLayersTest, AModelThatKeepsStoppingAndStartingWaitsLongerEachTimeToRejoin) {
    Settle();
    // frames still before the model is back in the picture, after each time it moved
    std::vector<int> waits;
    for (int time = 0; time < 4; ++time) {
        // The frame that reports the move redraws the picture without the model, so its result is
        // not looked at. Counting starts with the next frame.
        models[1] += 1.0f;
        Next();
        int still = 0;
        while (!Next().drawSettled && still < ViewLayers::kMostFramesToSettle) ++still;
        // The frame that brings the model back ends the loop uncounted, hence the + 1: k - 1
        // frames without a redraw and then one with it make k. Each further move doubles the wait.
        waits.push_back(still + 1);
    }
    const int k = ViewLayers::kFramesToSettle;
    EXPECT_EQ(waits, (std::vector<int>{k, 2 * k, 4 * k, 8 * k}));
}

TEST_F(ViewLayersTest, WhatChangesTheFrameDecidesWhatIsDrawn) {
    struct Case {
        const char* change;
        void (*apply)(ViewOfModels&);
        bool direct, drawSettled;
    };
    // A moved camera makes the whole picture useless. A model that is gone must be taken out of
    // it, while a new one is drawn beside it until it has rested.
    const Case cases[] = {
        {"the camera moves", [](ViewOfModels& t) { t.camera = 1.0f; }, true, false},
        {"a model is gone", [](ViewOfModels& t) { t.models.pop_back(); }, false, true},
        {"a model appears", [](ViewOfModels& t) { t.models.push_back(9.0f); }, false, false},
    };
    for (const Case& c : cases) {
        // A fresh view for each case, so no change carries over into the next.
        ViewOfModels t;
        t.Settle();
        c.apply(t);
        const ViewLayers::Frame frame = t.Next();
        EXPECT_EQ(frame.direct, c.direct) << c.change;
        EXPECT_EQ(frame.drawSettled, c.drawSettled) << c.change;
    }
}

TEST_F(ViewLayersTest, AForcedFrameDrawsEverythingAndThePictureIsDrawnAgainAfter) {
    Settle();
    EXPECT_TRUE(Next(true).direct);
    const ViewLayers::Frame after = Next();
    EXPECT_TRUE(after.drawSettled) << "the picture may show a texture drawn since";
    EXPECT_EQ(after.settled, (std::vector<bool>{true, true, true}));
}

}  // namespace
