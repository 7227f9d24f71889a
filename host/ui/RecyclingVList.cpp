#include "host/ui/RecyclingVList.h"

#include "host/GameObject.h"
#include "host/ui/Slider.h"
#include "host/ui/UiTemplate.h"

#include <algorithm>
#include <cmath>

namespace Quillane::Host {

void RecyclingVList::SetRowTemplate(std::shared_ptr<const UiTemplate> row, float itemSize) {
    template_ = std::move(row);
    itemSize_ = itemSize > 0 ? itemSize : 1;
    for (const Handle<GameObject>& old : rows_)
        if (GameObject* object = old.Get()) object->Destroy();
    rows_.clear();
    bound_.clear();
}

void RecyclingVList::SetScrollbar(Slider* scrollbar) {
    scrollbar_ = scrollbar;
}

void RecyclingVList::SetCount(int count) {
    count_ = std::max(count, 0);
    Refresh();
}

GameObject* RecyclingVList::SampleRow() {
    if (rows_.empty() && template_) {
        GameObject& row = template_->Instantiate(&Object());
        row.SetActive(false);
        rows_.emplace_back(&row);
        bound_.push_back(-1);
    }
    return rows_.empty() ? nullptr : rows_.front().Get();
}

void RecyclingVList::Arrange(UiRect& rect) {
    viewport_ = rect.Height();
    const float scrollable = std::max(0.0f, ContentSize() - viewport_);
    const float value = scrollbar_ ? scrollbar_->NormalizedValue() : 1;
    position_ = (1 - value) * scrollable;
    if (!template_) return;
    const auto wanted = static_cast<std::size_t>(std::ceil(viewport_ / itemSize_)) + 1;
    const std::size_t needed = std::min(wanted, static_cast<std::size_t>(count_));
    while (rows_.size() < needed) {
        rows_.emplace_back(&template_->Instantiate(&Object()));
        bound_.push_back(-1);
    }
    const int first = static_cast<int>(std::floor(position_ / itemSize_));
    const int n = static_cast<int>(rows_.size());
    // Item i always lands on row i mod n, so scrolling by one item re-binds one row.
    for (int i = first; i < first + n; ++i) {
        const auto r = static_cast<std::size_t>(((i % n) + n) % n);
        GameObject* row = rows_[r].Get();
        if (!row) continue;
        const bool shown = i >= 0 && i < count_;
        row->SetActive(shown);
        if (!shown) continue;
        if (UiRect* rowRect = row->GetComponent<UiRect>()) {
            const float top = -static_cast<float>(i) * itemSize_ + position_;
            rowRect->anchorMin = {0, 1};
            rowRect->anchorMax = {1, 1};
            rowRect->offsetMin = {0, top - itemSize_};
            rowRect->offsetMax = {0, top};
        }
        if (bound_[r] != i) {
            bound_[r] = i;
            if (bind) bind(i, *row);
        }
    }
}

}  // namespace Quillane::Host
