#include "chemisorption_method/tasks/task_list.h"

#include <algorithm>

CTaskBase* TaskList::InsertAt(std::unique_ptr<CTaskBase> task, int index) {
  if (index < 0 || index > GetCount()) return nullptr;
  return tasks_.insert(tasks_.begin() + index, std::move(task))->get();
}

bool TaskList::RemoveAt(int index) {
  if (!GetAt(index)) return false;
  tasks_.erase(tasks_.begin() + index);
  return true;
}

const CTaskBase* TaskList::FindPrototype(ETaskType type) const {
  const auto found = std::ranges::find(tasks_, type, &CTaskBase::GetTaskType);
  return found == tasks_.end() ? nullptr : found->get();
}

void TaskList::CopyTo(TaskList& target) const {
  if (&target == this) return;
  target.Clear();
  for (const auto& task : tasks_) target.Add(task->Clone(owner_));
}

bool TaskList::ReadData(ByteReader& in) {
  if (!prototypes_) return false;
  Clear();
  for (size_t left = in.Count16(sizeof(ETaskType)); left > 0 && in.Good(); --left) {
    // A task's record carries no length, so one of an unknown type cannot be stepped over.
    const CTaskBase* prototype = prototypes_->FindPrototype(in.Get<ETaskType>());
    if (!prototype) return in.Fail();
    std::unique_ptr<CTaskBase> task = prototype->Clone(owner_);
    if (ReadNestedRecord(in, *task)) Add(std::move(task));
  }
  return in.Good();
}

bool TaskList::WriteData(ByteWriter& out) const {
  out.U16(GetCount());
  for (const auto& task : tasks_) out.Write(task->GetTaskType(), *task);
  return out.Good();
}
