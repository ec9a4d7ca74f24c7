/*
 * Sizes and places children in equal cells. The horizontal input pass gathers the children and
 * stores widths; the vertical input pass reuses that list, and a flexible grid also reads the
 * rectangle's current width there, so the width must be settled first. Placing on axis 0 gives
 * children their cell width, and placing on axis 1 works out the columns again and sets the final
 * positions on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Rounds up in whole numbers: 7 children in 3 columns give (7 + 3 - 1) / 3 = 3 rows. A divisor of
// zero or less returns a unchanged instead of dividing.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
}  // namespace

int GridLayoutGroup::ColumnsThatFit(float width) const {
    const float step = cellSize.x + spacing.x;
    // A step of zero or less cannot be divided by, so all children count as fitting in one row.
    if (step <= 0.0f) return std::max(1, static_cast<int>(rectChildren().size()));
    // A row has one gap fewer than it has cells, so one spacing is added back before dividing.
    // Cells of 100 with spacing 10 and no padding in a width of 320 give 330 / 110 = 3; the 0.001
    // keeps a rounding error from losing a column that fits exactly.
    return std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / step)));
}

void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
    LayoutGroup::AppendSettings(out);
    out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(constraint), static_cast<float>(constraintCount)});
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    const int fixed = std::max(1, constraintCount);
    int minColumns = 1, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, fixed);
    } else {
        // A flexible grid prefers a roughly square shape: 10 children ask for 4 columns, while the
        // minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float step = cellSize.x + spacing.x;
    SetLayoutInputForAxis(padding.horizontal() + step * minColumns - spacing.x,
                          padding.horizontal() + step * preferredColumns - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    const int fixed = std::max(1, constraintCount);
    int rows;
    if (constraint == Constraint::FixedColumnCount)
        rows = CeilDiv(count, fixed);
    else if (constraint == Constraint::FixedRowCount)
        rows = fixed;
    else
        rows = CeilDiv(count, ColumnsThatFit(rectTransform()->rect().width));
    const float space = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // sizes first, so the vertical pass can read them
        for (RectTransform* child : children) SetChildAlongAxis(*child, 0, 0.0f, cellSize.x);
        return;
    }
    if (count == 0) return;
    const int fixed = std::max(1, constraintCount);
    int columns;
    if (constraint == Constraint::FixedColumnCount)
        columns = fixed;
    else if (constraint == Constraint::FixedRowCount)
        columns = CeilDiv(count, fixed);
    else
        columns = ColumnsThatFit(rectTransform()->rect().width);
    // With fewer children than columns, alignment works on the cells in use: 2 children in a grid
    // of 5 columns are aligned as a block 2 wide. The early return for no children keeps the
    // clamp's upper bound at 1 or more.
    const int usedColumns = std::clamp(columns, 1, count);
    const int usedRows = CeilDiv(count, usedColumns);
    const glm::vec2 required(usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                             usedRows * cellSize.y + (usedRows - 1) * spacing.y);
    const glm::vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        const int column = i % usedColumns, row = i / usedColumns;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * column, cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

}  // namespace engine::ui
