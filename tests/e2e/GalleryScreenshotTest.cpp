/*
 * Runs the game in gallery mode, takes one picture and checks that every kind is drawn, as a
 * character and as an item, and that no two kinds look alike within either use. Each model is
 * found by its object name, projected through the main camera to a place in the picture and cut
 * out as a square. Shades judges a square alone, MeanDifference judges two against each other. The
 * objects are looked up after the run has ended, so the scene must still exist then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "characters/ItemType.h"
#include "engine/render/Camera.h"
#include "support/WindowedGameTest.h"

namespace {

// A square of the picture around a model, as RGB bytes.
struct Cell {
    std::string name;
    // Three values per pixel, row by row from the top; int, so that differences can go below zero.
    std::vector<int> rgb;
};

Cell CellAround(const testsupport::PngImage& image, const std::string& name, glm::vec2 centre, int half) {
    Cell cell{name, {}};
    for (int dy = -half; dy < half; ++dy)
        for (int dx = -half; dx < half; ++dx) {
            // Beyond the picture's edge the border pixel is repeated, so every square of one half
            // size has equally many values, which MeanDifference relies on.
            const int x = std::clamp(static_cast<int>(centre.x) + dx, 0, image.width - 1);
            const int y = std::clamp(static_cast<int>(centre.y) + dy, 0, image.height - 1);
            const testsupport::Rgb c = image.At(x, y);
            cell.rgb.insert(cell.rgb.end(), {c.r, c.g, c.b});
        }
    return cell;
}

// Both squares need the same size and at least one pixel. For the single pixels (10,20,30) and
// (16,20,18) the result is (6 + 0 + 12) / 3 = 6.
double MeanDifference(const Cell& a, const Cell& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) sum += std::abs(a.rgb[i] - b.rgb[i]);
    return sum / static_cast<double>(a.rgb.size());
}

// how many distinct colours (to 1/16 of a channel) the square shows
std::size_t Shades(const Cell& cell) {
    std::set<int> shades;
    for (std::size_t i = 0; i + 2 < cell.rgb.size(); i += 3)
        shades.insert((cell.rgb[i] / 16) * 256 + (cell.rgb[i + 1] / 16) * 16 + cell.rgb[i + 2] / 16);
    return shades.size();
}

class GalleryScreenshotTest : public testsupport::WindowedGameTest {};

TEST_F(GalleryScreenshotTest, EveryKindRendersAsACharacterAndAsAnItemAndEachLooksItsOwn) {
    const bool open = OpenWindow("gallery.png", [](GameOptions& options) {
        options.gallery = true;
        options.frames = 30;
    });
    if (!open) return;
    ASSERT_EQ(session->Run(), 0);
    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;

    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto onPicture = [&](const std::string& objectName) {
        engine::GameObject* go = engine::GameObject::Find(objectName);
        EXPECT_NE(go, nullptr) << objectName;
        // The missing object is already noted as a failure; a dummy point lets the loop go on and
        // report the other kinds.
        if (!go) return glm::vec2(0.0f);
        const glm::vec3 screen = camera->WorldToScreenPoint(go->transform()->position() + glm::vec3(0.0f, 0.5f, 0.0f));
        // screen points count from the bottom; picture rows from the top
        const float sx = static_cast<float>(image.width) / static_cast<float>(camera->pixelWidth());
        const float sy = static_cast<float>(image.height) / static_cast<float>(camera->pixelHeight());
        // With a picture 1200 high and a camera 600 high, sy is 2, and a screen y of 150 lands on
        // row 1200 - 300 = 900.
        return glm::vec2(screen.x * sx, static_cast<float>(image.height) - screen.y * sy);
    };
    const int half = image.width / 24;
    for (const char* use : {"Character ", "Item"}) {
        std::vector<Cell> cells;
        for (int value = 1; value <= ItemTypeCount; ++value) {
            const std::string kind = ItemTypeName(static_cast<ItemType>(value));
            // The use is a prefix for characters, with its own space, and a suffix for items.
            const std::string name = std::string(use) == "Item" ? kind + "Item" : use + kind;
            cells.push_back(CellAround(image, name, onPicture(name), half));
            // drawn: a lit model shows many shades, an empty shelf a few
            EXPECT_GT(Shades(cells.back()), 12u) << name;
        }
        // Each pair is compared once. The list starts anew for each use, so a character is not
        // compared with its own item.
        for (std::size_t a = 0; a < cells.size(); ++a)
            for (std::size_t b = a + 1; b < cells.size(); ++b)
                EXPECT_GT(MeanDifference(cells[a], cells[b]), 6.0) << cells[a].name << " looks like " << cells[b].name;
    }
}

}  // namespace
