#pragma once

#include <vector>

#include "chemisorption_method/tasks/task_base.h"

/// Tasks in the order in which they run. The list owns them.
class TaskList final : public CDataContainer {
 public:
  /// `prototypes` holds one task of each kind that this list can read, and must outlive it. Tasks that are read or
  /// copied belong to `owner`.
  explicit TaskList(const TaskList* prototypes = nullptr, CCoordSubset* owner = nullptr)
      : prototypes_(prototypes), owner_(owner) {}

  int GetCount() const { return static_cast<int>(tasks_.size()); }
  /// Null outside the list.
  CTaskBase* GetAt(int index) const { return index >= 0 && index < GetCount() ? tasks_[index].get() : nullptr; }
  auto begin() const { return tasks_.begin(); }
  auto end() const { return tasks_.end(); }

  /// Returns the task; null, with the task deleted, for a position beyond the end.
  CTaskBase* InsertAt(std::unique_ptr<CTaskBase> task, int index);
  CTaskBase* Add(std::unique_ptr<CTaskBase> task) { return InsertAt(std::move(task), GetCount()); }
  /// Appends a task of that class with its defaults.
  template <std::derived_from<CTaskBase> Task>
  Task* AddNew() {
    return static_cast<Task*>(Add(std::make_unique<Task>(owner_)));
  }
  bool RemoveAt(int index);
  void Clear() { tasks_.clear(); }

  /// The first task of that type, or null.
  const CTaskBase* FindPrototype(ETaskType type) const;
  /// Replaces the target's tasks by copies that belong to this list's owner.
  void CopyTo(TaskList& target) const;

  void SetDefaults() override { Clear(); }
  /// Fails without prototypes, and at a task of a type that they lack.
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  std::vector<std::unique_ptr<CTaskBase>> tasks_;
  const TaskList* prototypes_;
  CCoordSubset* owner_;
};
