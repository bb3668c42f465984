// SPDX-License-Identifier: MIT
#include "session.h"

#include <iostream>

namespace vexa36cli {

void Session::warn(const std::string& text, nlohmann::ordered_json detail) {
  std::cerr << "vexa36: warning: " << text << '\n';
  // Set last, so it replaces any "message" the caller put into the detail.
  detail["message"] = text;
  warnings_.push_back(std::move(detail));
}

// With five warnings held and a mark of 2, the last three are returned in order and the first two
// stay for the enclosing command. The mark must not exceed the number held.
nlohmann::ordered_json Session::take_warnings_since(std::size_t mark) {
  nlohmann::ordered_json taken = nlohmann::ordered_json::array();
  for (std::size_t i = mark; i < warnings_.size(); ++i) taken.push_back(std::move(warnings_[i]));
  warnings_.erase(warnings_.begin() + static_cast<std::ptrdiff_t>(mark), warnings_.end());
  return taken;
}

void Session::note_sent(int axis, std::optional<Sent> sent) {
  if (sent) {
    sent_[axis] = *sent;
  } else {
    sent_.erase(axis);
  }
}

std::optional<Session::Sent> Session::sent_of(int axis) const {
  const auto found = sent_.find(axis);
  if (found == sent_.end()) return std::nullopt;
  return found->second;
}

}  // namespace vexa36cli
