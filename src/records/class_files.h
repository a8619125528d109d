// The five class files: a free slot holds the single record "UNASSIGNED",
// an assigned one the class name, three categories, three weights, the
// student count and the names.
#pragma once

#include <string>
#include <vector>

#include "records/records.h"
#include "records/slots.h"
#include "storage/data_files.h"

namespace mrv {

inline const std::string DELETED_STUDENT = "*****";
inline const std::string FIRST_CATEGORY = "GRADES";

// Fields 1 to 7 of a class file, which a report file holds as well: the
// class name, the three category names and the three weights.
std::vector<Field> classHeadingFields(const ClassRecord& record);
// Reads fields 2 to 7, the categories and weights.
void readCategories(RecordReader& reader, ClassRecord& record);

// Empty texts, zero numbers.
void clearClassRecord(ClassRecord& record);

// Field 1 of the slot's class file: the class name or "UNASSIGNED".
std::string readClassTitle(DataFiles& files, ClassSlot slot);
// The lowest slot that is wholly free: its class file and its eight report
// files all hold the free marker, so that a new class there inherits no
// report set of an old one. No slot when there is none.
ClassSlot lowestFreeClassSlot(DataFiles& files);
// The titles of all five class files, in order.
std::vector<std::string> readClassTitles(DataFiles& files);

// Each returns false when the slot is free (record.className is then
// "UNASSIGNED"). The caller clears the record first.
bool loadClassFile(DataFiles& files, ClassSlot slot, ClassRecord& record);
// As loadClassFile, but only the name, categories and weights.
bool loadClassHeading(DataFiles& files, ClassSlot slot, ClassRecord& record);

// The layout of a new class: fields 1 to 7, then the count, then the names.
void writeNewClassFile(DataFiles& files, ClassSlot slot, const ClassRecord& record);
// The layout of an edited class: fields 1 to 8, then the names, deleted
// students left out and the count written as the number of names written.
void saveClassFile(DataFiles& files, const std::string& fileName, const ClassRecord& record);
// The free marker; used when all data is erased.
void writeFreeClassSlot(DataFiles& files, ClassSlot slot);

}  // namespace mrv
