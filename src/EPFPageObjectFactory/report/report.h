#pragma once

#include <map>
#include <memory>

#include "EPFPageObjectFactory/epf_record.h"
#include "EPFPageObjectFactory/images/image.h"
#include "EPFPageObjectFactory/report/node_id.h"
#include "EPFPageObjectFactory/report/report_object.h"

namespace vellumar {

// What all the sections of one definition share.
struct EPFSectionObject {
  bool Read(RecordReader& in) { return in.ReadString(name); }

  Bstr name;
};

// The main report or a subreport: the owner of the definitions, groups and pictures that its pages name.
// Its lists grow as their records arrive: data may hold a great many reports or sections that own nothing.
class EPFReport {
 public:
  bool Read(RecordReader& in);

  const EPFReportObject& GetDefinition(USHORT index) const { return Lookup(definitions, index, L"object definition"); }

  // An image replaces one of the same ID, except that an enhanced metafile is kept apart and preferred.
  void AddImage(std::unique_ptr<EPFImage> image);
  const EPFImage* FindImage(USHORT id) const;

  Records<EPFReportObject> definitions;
  Records<EPFTotallerNodeID> node_ids;
  Records<EPFSectionObject> sections;

 private:
  using Images = std::map<USHORT, std::unique_ptr<EPFImage>>;

  Images bitmaps_, metafiles_;
};

}  // namespace vellumar
