/*
 * Runs small class lists, given as raw bytes, through the reader and compares what it gives back
 * or why it refuses. The larger tests walk a table of cases, and the helpers turn a parsed list or
 * a refusal into plain strings, so that one comparison checks count, order and exact bytes. Two
 * encodings meet in the expected values: names taken are in code page 437, while refusal reasons
 * and names to compare are in UTF-8. The later tests add the reader's options, an encoding named
 * by the caller and nearest letters, and the quick checks made before a full reading.
 */
#include "classes/import/class_list_reader.h"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// Keeps the list's order, so a comparison also catches a student that is missing, doubled or
// moved.
std::vector<std::string> namesOf(const ParsedClassList& list) {
  std::vector<std::string> names;
  for (const ListedStudent& s : list.students) names.push_back(s.name);
  return names;
}

// UTF-16 of an ASCII or Latin-1 text, with its byte order mark.
std::string utf16(const std::string& latin1, bool bigEndian) {
  // Neither mark holds a zero byte, so building the string from a plain literal keeps both of its
  // bytes.
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : latin1) {
    // A Latin-1 byte is its own code point, so the other half of the unit is zero: \xE9 becomes 00
    // E9 big-endian and E9 00 little-endian. The braces build a string of exactly two characters;
    // a literal would end at the zero.
    const std::string unit = {'\0', c};
    bytes += bigEndian ? unit : std::string{c, '\0'};
  }
  return bytes;
}

// Each case must be taken whole, with the separator, the encoding and the name columns found from
// the bytes alone. Expected names are first name before last name, even where the columns or a
// "Last, First" cell have them the other way round.
TEST(ClassListReading, ReadsTheFormsSpreadsheetsSave) {
  // Some literals in the tables are split in two, as in "\xD6" "berg", because a hex escape takes
  // in every hex digit that follows: unsplit, the b and e would become part of the escape.
  struct Case {
    std::string why;
    std::string bytes;
    // The same letter therefore differs between input and expectation: e with acute is \xE9 in
    // Windows-1252 and \xC3\xA9 in UTF-8, but \x82 here.
    std::vector<std::string> names;  // code page 437
    // Cases that leave this out expect UTF-8, and that includes lists in plain ASCII, whose bytes
    // are the same in both.
    TextEncoding encoding = TextEncoding::Utf8;
  } cases[] = {
      {"Windows-1252 with semicolons", "Nom;Name\r\n1;Jos\xE9 M\xFCller\r\n2;Fran\xE7oise\r\n",
       {"Jos\x82 M\x81ller", "Fran\x87oise"}, TextEncoding::Windows1252},
      {"Windows-1252 with commas", "name,id\r\n\xC5sa \xD6" "berg,1\r\n", {"\x8Fsa \x99" "berg"},
       TextEncoding::Windows1252},
      {"UTF-16 LE, tab-separated, as \"Unicode text\" is saved",
       utf16("Student Name\tRoom\r\nZo\xEB Brandt\t4\r\n", false), {"Zo\x89 Brandt"},
       TextEncoding::Utf16},
      {"UTF-16 BE", utf16("name\nAl\n", true), {"Al"}, TextEncoding::Utf16},
      {"tab-separated UTF-8", "id\tname\n1\tAl, Bo\n", {"Al, Bo"}},
      {"one column: a name a line, commas and all", "Name\r\nZhou, Amy\r\n\"Lee; Bo\"\r\n",
       {"Zhou, Amy", "Lee; Bo"}},
      {"a UTF-8 byte order mark", "\xEF\xBB\xBFname\nJos\xC3\xA9\n", {"Jos\x82"}},
      {"\"student\"", "Student\nAl\n", {"Al"}},
      {"\"student name\", blanks and case ignored", " STUDENT  NAME \nAl\n", {"Al"}},
      {"\"full name\"", "FullName\nAl\n", {"Al"}},
      {"\"pupil\"", "Pupil\nAl\n", {"Al"}},
      {"\"learner\"", "learner\nAl\n", {"Al"}},
      {"\"surname\" with \"given name\"", "Surname,Given name\nLee,Ann\n", {"Ann Lee"}},
      {"\"family name\" with \"given names\"", "Family Name;Given Names\nLee;Ann Mary\n",
       {"Ann Mary Lee"}},
      {"\"last\" with \"forename\"", "last,forename\nLee,Ann\n", {"Ann Lee"}},
      {"\"LASTNAME\" with \"first\"", "first,LASTNAME\nAnn,Lee\n", {"Ann Lee"}},
      {"one column \"Last, First\", as school systems export",
       "\"Last, First\"\r\n\"M\xC3\xBCller, Zo\xC3\xAB\"\r\n\"Lee,Ann\"\r\n",
       {"Zo\x89 M\x81ller", "Ann Lee"}},
      {"\"Last Name, First Name\" in capitals, and a name without a comma",
       "\"LAST NAME, FIRST NAME\"\nCher\n\"Park, Bo\"\n", {"Cher", "Bo Park"}},
      {"\"Surname, Forename\"", "\"Surname, Forename\"\n\"Okafor, Chidi\"\n", {"Chidi Okafor"}},
      {"a formula guard is dropped before = + - @ only",
       "name\n'=Al\n'+Bo\n'-Cy\n'@Di\n'Ed\n", {"=Al", "+Bo", "-Cy", "@Di", "'Ed"}},
  };
  // A refusal is caught inside the loop and reported with its first reason, so one bad case does
  // not keep the later ones from running.
  for (const Case& c : cases) {
    try {
      const ParsedClassList list = readClassList(c.bytes);
      EXPECT_EQ(namesOf(list), c.names) << c.why;
      EXPECT_EQ(list.encoding, c.encoding) << c.why;
    } catch (const ListRefused& refusal) {
      ADD_FAILURE() << c.why << ": " << refusal.reasons.at(0);
    }
  }
}

// A list that is taken gives no reasons, so a case wrongly accepted shows up as an empty vector
// against the expected text.
std::vector<std::string> reasonsOf(const std::string& bytes) {
  try {
    readClassList(bytes);
  } catch (const ListRefused& refusal) {
    return refusal.reasons;
  }
  return {};
}

// Faults are gathered, not stopped at the first, and each quotes the name as read. The surrogate
// pair D83D DE00 must come out as 0x10000 + (0x3D << 10) + 0x200 = U+1F600, one character and not
// two. In the last list the escape byte 1B is shown as ^[ and the bell 07 as ^G, while the reason
// names the first of them.
TEST(ClassListReading, NamesEveryLineThatCannotBeTaken) {
  EXPECT_EQ(reasonsOf("name\nAl\n\xC5\x81ukasz Nowak\nBo\n\"Cy \"\"C\"\"\"\n\n"
                      "Abcdefghijklmnopqrstuvwxyz\n"),
            (std::vector<std::string>{
                "line 3, \"\xC5\x81ukasz Nowak\": the name holds \"\xC5\x81\" (U+0141), which "
                "a class file cannot hold",
                "line 5, \"Cy \"C\"\": the name holds a double quote, which a class file cannot "
                "hold",
                "line 7, \"Abcdefghijklmnopqrstuvwxyz\": the name has 26 characters, more than "
                "25"}));
  // A pair of UTF-16 units is one letter, named as such.
  EXPECT_EQ(reasonsOf(utf16("name\n", false) + std::string("\x3D\xD8\x00\xDE\n\0", 6)),
            (std::vector<std::string>{"line 2, \"\xF0\x9F\x98\x80\": the name holds "
                                      "\"\xF0\x9F\x98\x80\" (U+1F600), which a class file "
                                      "cannot hold"}));
  // A control character is not sent on to the terminal that shows the name.
  EXPECT_EQ(reasonsOf("name\n\"Al\x1B]0;x\x07\"\n"),
            (std::vector<std::string>{
                "line 2, \"Al^[]0;x^G\": the name holds a control character (U+001B)"}));
}

// Covers refusals of the whole file and of its rows. Blank rows and rows of separators alone are
// passed over, so a list of nothing else has no students; a row such as ",,2" holds something
// beside the name, so its empty name is a fault on its own line.
TEST(ClassListReading, RefusesWhatIsNoClassListSayingWhy) {
  // Shared by the first six cases, in which the bytes cannot be read as text at all. The UTF-32
  // case begins with FF FE, the UTF-16 little-endian mark, and must still be refused. In the lone
  // surrogate case the unit D800 ends the text without its second half.
  const std::string howToSave =
      "the file is not text in UTF-8, UTF-16 or Windows-1252; save it from the spreadsheet as "
      "CSV with the character set UTF-8 (\"CSV UTF-8\")";
  struct Case {
    std::string why;
    // Where zero bytes inside the text matter, the case gives std::string a length, since a
    // literal alone would end at the first zero.
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"UTF-16 without a byte order mark", std::string("n\0a\0m\0e\0\n\0", 10), howToSave},
      {"UTF-16 cut in a unit", "\xFF\xFEn\0a", howToSave},
      {"a lone surrogate", std::string("\xFF\xFEn\0\x00\xD8", 6), howToSave},
      {"UTF-32", std::string("\xFF\xFE\0\0n\0\0\0", 8), howToSave},
      {"a byte Windows-1252 leaves undefined", "name\nA\x81z\n", howToSave},
      {"a UTF-8 byte order mark before bytes that are not UTF-8", "\xEF\xBB\xBFname\nJos\xE9\n",
       howToSave},
      {"no name column",
       "first name,id\nAl,1\n",
       "line 1: there is no name column; looked for \"name\", \"student\", \"student name\", "
       "\"full name\", \"pupil\" or \"learner\", or a last name (\"last name\", \"surname\", "
       "\"family name\" or \"last\") with a first name (\"first name\", \"given name\", \"given "
       "names\", \"forename\" or \"first\")"},
      {"37 students", [] {
         std::string csv = "name\n";
         for (int i = 1; i <= 37; ++i) csv += "S" + std::to_string(i) + "\n";
         return csv;
       }(),
       "line 38: more than 36 students"},
      {"no students", "name\n\n,\n", "there are no students in the file"},
      {"an empty name", "first name,last name,id\nAl,Bo,1\n,,2\n", "line 3: the name is empty"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> reasons = reasonsOf(c.bytes);
    // Stops the test here, because reading reasons[0] of an empty vector would be undefined
    // behaviour.
    ASSERT_FALSE(reasons.empty()) << c.why;
    EXPECT_EQ(reasons[0], c.reason) << c.why;
  }
}

// The header check gets only the start of a file, so it must accept a text that breaks off in a
// later row or even within a letter. It is also more lenient than the full reading: a byte that
// Windows-1252 leaves undefined does not hide a list whose header is good, so the encoding can
// still be settled afterwards.
TEST(ClassListReading, KnowsANameHeaderFromTheFirstBytes) {
  EXPECT_TRUE(hasNameHeader("ID;Surname;Given name;Room\r\n1;Lee"));
  EXPECT_TRUE(hasNameHeader(utf16("name\r\nAl", false)));
  // Cut inside a letter of the second line.
  EXPECT_TRUE(hasNameHeader("\xEF\xBB\xBFname\nJos\xC3"));
  EXPECT_FALSE(hasNameHeader("Page 1 of the printout\n"));
  // The length is given because the first byte is zero; without it the string would be empty.
  EXPECT_FALSE(hasNameHeader(std::string("\0\1\2", 3)));
  // A Central European list may hold bytes that Windows-1252 leaves undefined.
  EXPECT_TRUE(hasNameHeader("Name\r\n\x8D" "ap\xE1k\r\n"));
}

std::vector<std::string> whereChanged(const ParsedClassList& list) {
  std::vector<std::string> where;
  for (const NearestChange& change : list.changes)
    where.push_back(change.where + ": " + change.listed + " > " + change.written);
  return where;
}

// An empty name leaves `encoding` unset by this helper, which is how a case asks for the encoding
// to be found from the bytes.
ListReading readingOf(const std::string& encoding, bool nearest) {
  ListReading reading;
  if (!encoding.empty()) reading.encoding = encoding;
  reading.nearestLetters = nearest;
  return reading;
}

// The encoding named, in iconv's names, and the nearest letters for those
// that code page 437 lacks; the names keep their columns' last names.
TEST(ClassListReading, ReadsInTheEncodingNamedAndWithTheNearestLetters) {
  // The byte \xA3 is L with stroke in both Windows-1250 and ISO-8859-2, and becomes L. One letter
  // can grow into two, as U+0152 does into OE, and a combining mark goes without a trace: e with
  // U+0308 is written as e, not as the e with diaeresis that the code page has.
  struct Case {
    std::string why;
    std::string bytes;
    std::string encoding;  // empty: found from the bytes
    bool nearest;
    std::vector<std::string> names;    // code page 437
    // Empty when every letter is in code page 437: \xF3 in Windows-1250 is o with acute, written
    // as \xA2, so nothing was replaced.
    std::vector<std::string> changes;  // where: listed > written
  } cases[] = {
      {"Windows-1250: a Polish L with stroke", "Name\r\n\xA3ukasz Nowak\r\nAnna\r\n",
       "windows-1250", true, {"Lukasz Nowak", "Anna"},
       {"line 2: \xC5\x81ukasz Nowak > Lukasz Nowak"}},
      {"ISO-8859-2, its name in capitals", "name\n\xA3" "ada \xA6liwa\n", "ISO-8859-2", true,
       {"Lada Sliwa"}, {"line 2: \xC5\x81" "ada \xC5\x9Aliwa > Lada Sliwa"}},
      {"a letter the code page has is kept, and is no change", "Name\nJ\xF3zef\n",
       "windows-1250", true, {"J\xA2zef"}, {}},
      {"the last-name column written so too", "last name;first name\n\xA3" "ada;Pawe\xB3\n",
       "windows-1250", true, {"Pawel Lada"}, {"line 2: Pawe\xC5\x82 \xC5\x81" "ada > Pawel Lada"}},
      {"one letter may be two", "name\n\xC5\x92" "dipe\n", "", true, {"OEdipe"},
       {"line 2: \xC5\x92" "dipe > OEdipe"}},
      {"a mark apart from its letter goes with it", "name\nZo\x65\xCC\x88\n", "", true,
       {"Zoe"}, {"line 2: Zoe\xCC\x88 > Zoe"}},
  };
  for (const Case& c : cases) {
    try {
      const ParsedClassList list = readClassList(c.bytes, readingOf(c.encoding, c.nearest));
      EXPECT_EQ(namesOf(list), c.names) << c.why;
      EXPECT_EQ(whereChanged(list), c.changes) << c.why;
      // The reader hands back the encoding name as the caller spelled it, capitals included, and
      // none when it was found from the bytes.
      EXPECT_EQ(list.chosenEncoding.value_or(""), c.encoding) << c.why;
    } catch (const ListRefused& refusal) {
      ADD_FAILURE() << c.why << ": " << refusal.reasons.at(0);
    }
  }
  // The separate last and first names must get the nearest letters as well as the joined name, or
  // the parts would no longer match it.
  const ParsedClassList lastFirst =
      readClassList("last name;first name\n\xA3" "ada;Pawe\xB3\n", readingOf("windows-1250", true));
  EXPECT_EQ(lastFirst.students.at(0).last, "Lada");
  EXPECT_EQ(lastFirst.students.at(0).first, "Pawel");
}

// Returns the whole refusal, because the tests need the nearest names beside the reasons. A list
// that is taken is recorded as a failure, and the empty refusal returned then lets the remaining
// cases go on.
ListRefused refusalOf(const std::string& bytes, const ListReading& reading) {
  try {
    readClassList(bytes, reading);
  } catch (const ListRefused& refusal) {
    return refusal;
  }
  ADD_FAILURE() << "taken: " << bytes;
  return {};
}

TEST(ClassListReading, RefusesWhatTheEncodingOrTheNearestLettersCannotWrite) {
  // In Windows-1250 the second line has one letter outside code page 437 and the third has four,
  // named in the order they stand in. Anna needs no change, so she is in neither the reasons nor
  // the nearest names.
  const std::string polish = "Name\n\xA3ukasz Nowak\n\x8Cwi\xEA" "tek \xA3\xB9ka\nAnna\n";
  struct Case {
    std::string why;
    std::string bytes;
    std::string encoding;  // empty: found from the bytes
    bool nearest;
    std::vector<std::string> reasons;
    // Filled only when nearest letters would mend every fault: one name with a double quote leaves
    // it empty, even though the other name could be written. It stays empty too when nearest
    // letters were already in use.
    std::vector<std::string> nearestNames;  // what the nearest letters would write
  } cases[] = {
      {"an encoding iconv does not know", "name\nAl\n", "no-such-set", false,
       {"the encoding \"no-such-set\" is not known here"}, {}},
      {"a byte the encoding leaves undefined", "name\nA\x98z\n", "windows-1250", false,
       {"byte 7 is not text in windows-1250"}, {}},
      {"without the nearest letters each letter is named", polish, "windows-1250", false,
       {"line 2, \"\xC5\x81ukasz Nowak\": the name holds \"\xC5\x81\" (U+0141), which a class "
        "file cannot hold",
        "line 3, \"\xC5\x9Awi\xC4\x99tek \xC5\x81\xC4\x85ka\": the name holds \"\xC5\x9A\" "
        "(U+015A), \"\xC4\x99\" (U+0119), \"\xC5\x81\" (U+0141) and \"\xC4\x85\" (U+0105), which "
        "a class file cannot hold"},
       {"Lukasz Nowak", "Swietek Laka"}},
      {"a fault the nearest letters do not mend: no offer", "name\n\xC5\x81ukasz\n\"A\"\"\"\n",
       "", false,
       {"line 2, \"\xC5\x81ukasz\": the name holds \"\xC5\x81\" (U+0141), which a class file "
        "cannot hold",
        "line 3, \"A\"\": the name holds a double quote, which a class file cannot hold"},
       {}},
      {"a character without a nearest letter stays refused, named alone",
       "name\n\xC5\x81i \xE6\x9D\x8E\n", "", true,
       {"line 2, \"\xC5\x81i \xE6\x9D\x8E\": the name holds \"\xE6\x9D\x8E\" (U+674E), which a "
        "class file cannot hold"},
       {}},
      {"a name made too long by its nearest letters",
       "name\n\xC5\x92" "abcdefghijklmnopqrstuvwx\n", "", true,
       {"line 2, \"\xC5\x92" "abcdefghijklmnopqrstuvwx\": the name has 26 characters, more "
        "than 25"},
       {}},
  };
  // In the undefined-byte case, bytes are counted from 1 over the whole file: "name" and its line
  // end are 1 to 5, A is 6 and \x98 is 7. In the last case, 24 letters after U+0152 make 25
  // characters as listed but 26 once it is written as OE, so the length is judged after the
  // replacement.
  for (const Case& c : cases) {
    const ListRefused refusal = refusalOf(c.bytes, readingOf(c.encoding, c.nearest));
    EXPECT_EQ(refusal.reasons, c.reasons) << c.why;
    EXPECT_EQ(refusal.nearestNames, c.nearestNames) << c.why;
  }
}

// Which encoding a list is in shows in its names beyond ASCII.
TEST(ClassListReading, ComparesTheNamesThatAnEncodingChanges) {
  // The same bytes read differently: \xA3 is a pound sign in Windows-1252 and L with stroke in
  // Windows-1250. Anna and Bo are left out, since ASCII names look alike in both and would not
  // help anyone choose.
  const std::string list = "Name\nAnna\n\xA3ukasz\nBo\n\x8Cliwa\n";
  EXPECT_EQ(namesToCompare(list, "windows-1252", 4),
            (std::vector<std::string>{"\xC2\xA3ukasz", "\xC5\x92liwa"}));
  // The last argument is the most names wanted, so the second name beyond ASCII is dropped here.
  EXPECT_EQ(namesToCompare(list, "windows-1250", 1),
            (std::vector<std::string>{"\xC5\x81ukasz"}));
  // With no name beyond ASCII, the first names of the list stand in, up to the same limit.
  EXPECT_EQ(namesToCompare("name\nAl\nBo\nCy\n", "windows-1250", 2),
            (std::vector<std::string>{"Al", "Bo"}));
  // The names come from the name column, so a list without one is refused here as in a full
  // reading.
  EXPECT_THROW(namesToCompare("id\n1\n", "windows-1250", 2), ListRefused);

  // True for UTF-8 and for UTF-16 with its mark; false means that the encoding is open, not that
  // the bytes are unreadable.
  EXPECT_TRUE(isUnicodeText("name\nJos\xC3\xA9\n"));
  EXPECT_TRUE(isUnicodeText(utf16("name\nJos\xE9\n", false)));
  EXPECT_FALSE(isUnicodeText("name\nJos\xE9\n"));
  EXPECT_FALSE(isUnicodeText("name\n\x8D\n"));  // not even Windows-1252
}

// The column written last name first says which is the last name, for
// the order of last names.
TEST(ClassList, ALastFirstColumnGivesTheLastName) {
  const ParsedClassList list = readClassList("\"Last, First\"\n\"van Dijk, Anna Maria\"\n");
  // Must stop the test on failure, as the lines below index the first student. The cell is split
  // at its comma and not at a blank, so "van Dijk" stays whole as the last name.
  ASSERT_EQ(list.students.size(), 1u);
  EXPECT_EQ(list.students[0].name, "Anna Maria van Dijk");
  EXPECT_EQ(list.students[0].last, "van Dijk");
  EXPECT_EQ(list.students[0].first, "Anna Maria");
}

}  // namespace
}  // namespace mrv
