#pragma once

#include <vector>

#include "EPFPageObjectFactory/fields/field_format.h"
#include "EPFPageObjectFactory/fields/field_object.h"
#include "EPFPageObjectFactory/grids/grid_cell.h"
#include "EPFPageObjectFactory/page/object_instance.h"

namespace vellumar {

// What is printed around the digits of a numeric field.
class NumericStrings {
 public:
  bool Read(RecordReader& in);
  void Fill(IVQNNumericFieldObjectInstance* field) const;

 private:
  Bstr prefix_, prefix_reserve_, suffix_, suffix_reserve_;
  Bstr fixed_left_, fixed_left_reserve_, fixed_right_, fixed_right_reserve_;
  Bstr left_fill_, right_fill_;
};

// One printing of a plain or numeric field.
class EPFFieldObjectInstance : public EPFReportObjectInstance {
 public:
  ComPtr<IVQNReportObjectInstance> Create(PageAssembly& assembly) const final;
  size_t BuiltSize() const final;

 protected:
  bool ReadOwnFields(const PageRecords& records, RecordReader& in) override;
  virtual ComPtr<IVQNFieldObjectInstance> NewField() const;
  virtual ComPtr<IVQNNumericFieldObjectInstance> NewNumericField() const;

 private:
  bool ReadFieldStrings(RecordReader& in, USHORT count);
  bool ReadTrailingFields(RecordReader& in) final;
  ComPtr<IVQNFieldObjectInstance> CreateNumericField() const;
  ComPtr<IStrings> CreateFieldStrings(OutsideClasses& outside) const;

  const EPFFieldObject* field_ = nullptr;
  const EPFFieldFormat* field_format_ = nullptr;
  USHORT font_color_index_ = 0;
  BYTE field_flags_ = 0;
  NumericStrings numeric_;
  std::vector<Bstr> strings_;
  Variant raw_value_;
};

class EPFFieldInstanceInGridObject final : public EPFFieldObjectInstance {
 private:
  bool ReadOwnFields(const PageRecords& records, RecordReader& in) override;
  ComPtr<IVQNFieldObjectInstance> NewField() const override;
  ComPtr<IVQNNumericFieldObjectInstance> NewNumericField() const override;

  GridCell cell_;
};

}  // namespace vellumar
