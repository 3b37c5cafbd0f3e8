#pragma once

#include <array>
#include <climits>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "manual_control/schematic/manual_control_view_base.h"

/// A schematic that owns its elements, and builds them from a drawing made of characters.
class CManualControlViewGraph : public CManualControlViewBase {
 public:
  int GetElementCount() const override { return static_cast<int>(elements_.size()); }
  CMCControl& GetElement(int index) const override { return *elements_[index]; }

  /// The element with this key and group index; null when there is none, or it is of another class.
  template <class Element = CMCControl>
  Element* FindInGroup(char key, int groupIndex) const {
    return dynamic_cast<Element*>(FindElement(key, groupIndex));
  }

 protected:
  using Prototypes = std::vector<std::unique_ptr<CMCControl>>;
  using CManualControlViewBase::CManualControlViewBase;

  void AddElement(std::unique_ptr<CMCControl> element);
  /// Each character of `rows` is a cell of the grid. The key of a prototype places a copy of it with its top left
  /// corner there; the next character is its parameter, if it takes one. Anything else, such as the hyphens that
  /// outline an element, is filler.
  void BuildFromLayout(std::span<const std::string_view> rows, const Prototypes& prototypes);

 private:
  CMCControl* FindElement(char key, int groupIndex) const;

  std::vector<std::unique_ptr<CMCControl>> elements_;
  /// By key, the first element of each group index. A drawing has hundreds of elements, and the views look them up
  /// for every reading that they show.
  std::array<std::vector<std::pair<int, CMCControl*>>, 1U << CHAR_BIT> groups_;
};
