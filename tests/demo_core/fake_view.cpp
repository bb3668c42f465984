// SPDX-License-Identifier: MIT
#include "fake_view.h"

namespace demo_core_testing {

// An id that was never touched reads as a default control and isn't added to the map, so looking
// at a page doesn't change it.
const FakeControl& FakeView::at(int id) const {
  static const FakeControl untouched;
  const auto found = controls.find(id);
  return found == controls.end() ? untouched : found->second;
}

// As a list box does: an index outside the items selects nothing.
void FakeView::setSelection(int id, int index) {
  FakeControl& list = control(id);
  // With two items, index 2 gives -1, so items must be added before one is selected.
  list.selection = index >= 0 && index < static_cast<int>(list.items.size()) ? index : -1;
}

void FakeView::addItem(int id, std::string_view utf8) {
  control(id).items.emplace_back(utf8);
}

void FakeView::setFaceColour(int id, vexa36demo::Rgb colour) {
  FakeControl& button = control(id);
  button.faceColour = colour;
  button.coloured = true;
}

// The order is recorded even for a refused page. The map owns the view, and creating the same page
// again destroys the earlier one, so pointers to it must not be kept.
vexa36demo::View* FakeMainView::createPage(vexa36demo::Page page) {
  creationOrder.push_back(page);
  if (refusePages) return nullptr;
  auto& view = pages[page];
  view = std::make_unique<FakeView>();
  return view.get();
}

void FakeMainView::showMessage(std::string_view utf8, vexa36demo::MessageStyle style) {
  messages.emplace_back(std::string(utf8), style);
}

FakeView* FakeMainView::page(vexa36demo::Page page) const {
  const auto found = pages.find(page);
  return found == pages.end() ? nullptr : found->second.get();
}

}  // namespace demo_core_testing
