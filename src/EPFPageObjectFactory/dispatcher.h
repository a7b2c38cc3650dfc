#pragma once

#include <cstddef>
#include <memory>

#include "EPFPageObjectFactory/epf_record.h"
#include "EPFPageObjectFactory/grids/grid.h"
#include "EPFPageObjectFactory/page_records.h"
#include "EPFPageObjectFactory/text/paragraph.h"

namespace vellumar {

// Makes the record of each tag, has it read its body and files it with its owner. It serves one stream, and spends
// what the records take from the read's budget.
class Dispatcher {
 public:
  Dispatcher(PageRecords& records, ReadBudget& budget) : records_(records), budget_(budget) {}

  Unread DispatchRecord(const RecordID& id, RecordReader& in);

 private:
  template <class T>
  std::unique_ptr<T> Read(auto... arguments);
  template <class T>
  T& Define();
  template <class T>
  T& Place(auto... arguments);
  template <class T>
  T& PlaceInGrid();
  void PlaceMap();
  EPFOlapGridSectionHeadInstance& PlaceSectionHead();
  void FileImage(QnImageFormatEnum format);

  EPFSectionInstance& OpenSection() const;
  EPFGridObjectInstance& OpenGrid() const;
  Records<EPFParagraph>& OpenParagraphs() const;
  EPFParagraph& LastParagraph() const;
  EPFTextLine& LastLine() const;

  PageRecords& records_;
  ReadBudget& budget_;

  // The record being dispatched.
  RecordID id_;
  RecordReader* in_ = nullptr;

  // The scopes do not nest: each is replaced by its next opening tag and cleared by its closing tag. No filed record
  // that a scope can point to is destroyed before the rest.
  EPFSectionInstance* section_ = nullptr;
  EPFGridObjectInstance* grid_ = nullptr;
  EPFOlapGridSectionHeadInstance* section_head_ = nullptr;
  Records<EPFParagraph>* paragraphs_ = nullptr;
  size_t image_report_ = 0;

  long on_demand_count_ = 0;
};

}  // namespace vellumar
