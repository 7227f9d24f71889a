#pragma once

#include "host/Handle.h"
#include "host/ui/LayoutGroup.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quillane::Host {

class GameObject;
class Slider;
class UiTemplate;

// A long vertical list that keeps only the rows in view: ceil(viewport / itemSize) + 1
// row objects, made from the row template and re-bound (bind(index, row)) as the list
// scrolls. The scroll position comes from the linked scrollbar (1 top, 0 bottom). Put a
// RectMask on the same object to cut rows at the viewport's edges.
class RecyclingVList : public LayoutGroup {
public:
    std::function<void(int index, GameObject& row)> bind;

    void SetRowTemplate(std::shared_ptr<const UiTemplate> row, float itemSize);
    float ItemSize() const { return itemSize_; }
    void SetCount(int count);
    int Count() const { return count_; }
    void SetScrollbar(Slider* scrollbar);

    // Units scrolled from the top, and the list's sizes.
    float ScrollPosition() const { return position_; }
    float ContentSize() const { return static_cast<float>(count_) * itemSize_; }
    float ViewportSize() const { return viewport_; }
    // Every row bound again on the next layout.
    void Refresh() { bound_.assign(bound_.size(), -1); }

    std::size_t RowObjects() const { return rows_.size(); }
    void Arrange(UiRect& rect) override;

protected:
    // A row object (made when there is none yet), to measure what rows show.
    GameObject* SampleRow();

private:
    std::shared_ptr<const UiTemplate> template_;
    float itemSize_ = 30;
    int count_ = 0;
    float position_ = 0;
    float viewport_ = 0;
    Handle<Slider> scrollbar_;
    std::vector<Handle<GameObject>> rows_;
    std::vector<int> bound_;
};

}  // namespace Quillane::Host
