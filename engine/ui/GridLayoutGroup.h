#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Places the children in cells of one size, row by row from the top-left corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }
    void AppendSettings(std::vector<float>& out) const override;

private:
    // columns that fit in a width (at least one)
    int ColumnsThatFit(float width) const;
    void SetCellsAlongAxis(int axis);
};

}  // namespace engine::ui
