#pragma once

// Records that have to be whole, although nothing is built from them.

#include "EPFPageObjectFactory/record_reader.h"

namespace vellumar {

struct EPFPrinterInfo {
  bool Read(RecordReader& in) {
    return in.ReadString(names[0]) && in.ReadString(names[1]) && in.ReadString(names[2]) && in.ReadEnum(choices[0]) &&
           in.ReadEnum(choices[1]) && in.ReadUInt16(numbers[0]) && in.ReadUInt16(numbers[1]);
  }

  Bstr names[3];
  long choices[2] = {};
  USHORT numbers[2] = {};
};

struct EPFReportOptions {
  bool Read(RecordReader& in) { return in.ReadFlagByte(flags) && in.ReadInt16(value); }

  BYTE flags = 0;
  short value = 0;
};

}  // namespace vellumar
