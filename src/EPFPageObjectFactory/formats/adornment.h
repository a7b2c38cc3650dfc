#pragma once

#include "EPFPageObjectFactory/record_reader.h"

namespace vellumar {

// A border. Report objects share the one object made from it; lines and boxes take its fields.
struct EPFAdornment {
  bool Read(RecordReader& in);
  ComPtr<IVQNRuntimeBorder> Create() const;

  bool HasDropShadow() const;

  LineStyleEnum left{}, right{}, top{}, bottom{};
  BYTE flags = 0;
  OLE_COLOR border_color = 0, background_color = 0;
  long line_thickness = 0;
  long corner_width = 0, corner_height = 0;
  ULONG overridden = 0;
};

}  // namespace vellumar
