#include "ui_framework/menus/menu_template.h"

#include <cassert>
#include <map>

namespace menu {
namespace {

std::map<unsigned, const Template*>& Registry() {
  static std::map<unsigned, const Template*> registry;
  return registry;
}

}  // namespace

Template::Template(unsigned id, std::vector<Entry> entries) : id_(id), entries_(std::move(entries)) {
  [[maybe_unused]] const bool isNew = Registry().emplace(id, this).second;
  assert(isNew && "two menus have the same id");
}

Template::~Template() { Registry().erase(id_); }

const Template* Template::Find(unsigned id) {
  const auto found = Registry().find(id);
  return found == Registry().end() ? nullptr : found->second;
}

}  // namespace menu
