#include "samples/ui/sample_forms.h"

using namespace form;
using namespace sample_control;

namespace {

Cells NumberWithNeighbours(const wchar_t* caption, int id) { return NumberRow(caption, id, id - 1, id + 1); }

}  // namespace

Element SampleFieldRows() {
  std::vector<Cells> lines{{Label{L"&Method:"}, Combo{Method}.Chars(40).Wide()}};
  for (const UserField& field : kUserFields) lines.push_back({Label{field.prompt, L""}, TextEdit{field.value}});
  return Rows(lines);
}

Element SamplePromptRows() {
  std::vector<Cells> lines{{Label{L"Prompt"}, Label{L"Value in new samples"}, Gap{}}};
  for (const UserField& field : kUserFields) {
    lines.push_back({Edit{field.prompt}.Chars(16), TextEdit{field.value}.Chars(30),
                     field.omit != 0 ? Element(Check{field.omit, L"Omit"}) : Element(Gap{})});
  }
  return Rows(lines);
}

Element SampleNamingGroup(bool ownFolder) {
  std::vector<Cells> lines;
  if (ownFolder) {
    lines.push_back({Check{UseOwnFolder, L"Own sample f&older:"}, TextEdit{OwnFolder}});
    lines.push_back({Check{UseOwnSequence, L"Own se&quence number:"}, TextEdit{SequenceNumber}});
  } else {
    lines.push_back({Label{L"Se&quence number:"}, TextEdit{SequenceNumber}});
  }
  lines.push_back({Label{L"&File name:"}, TextEdit{FileNameTemplate}});
  return Group{L"New samples",
               Column{Rows(lines), Text{L"A $ in the file name or in a value stands for the sequence number."}}};
}

Element SampleCommentBox() { return Column{Label{L"Commen&ts:"}, Memo{Comment}.Lines(3)}.Tall(); }

Element SampleMassGroup() {
  const Element entered = Column{
      Radio{MassEntered, L"&Enter"},
      Indent{Rows{NumberWithNeighbours(L"Sample mass:", SampleMass), NumberWithNeighbours(L"&Density:", Density)}},
      Spring{},
  };
  const Element calculated = Column{
      Radio{MassCalculated, L"Ca&lculate"},
      Indent{Rows{NumberWithNeighbours(L"Empty tube:", TubeMass),
                  NumberWithNeighbours(L"Sample + tube:", TotalMass),
                  {Label{L"Sample mass:"}, Edit{MassCopy}, Unit{L"g"}}}},
  };
  return Group{L"Mass", Column{Row{entered, Gap{}, calculated, Spring{}}, Text{MassHint}}};
}

Element UserParameterGroup(bool editableNames) {
  std::vector<Cells> lines;
  for (int i = 0; i < 3; ++i) {
    if (editableNames) {
      lines.push_back({Edit{ParameterName + i}.Chars(16), Edit{ParameterValue + i}, Check{ParameterOmit + i, L"Omit"}});
    } else {
      lines.push_back({Label{ParameterName + i, L""}, Edit{ParameterValue + i}});
    }
  }
  return Group{ParameterGroup, L"User parameters", Rows(lines)};
}
