#pragma once

#include "res/StringTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Multibyte text of code page 932: a character is one byte, or a lead byte (0x81-0x9F, 0xE0-0xFC)
// and a trail byte (0x40-0x7E, 0x80-0xFC). A trail byte may have the value of a backslash, a
// bracket or an ASCII letter, so every cut, trim and search here goes by characters and never
// splits a double-byte character.
//
// Character code: a single byte is its value (below 256); a double-byte character is
// lead * 256 + trail. A lead byte directly followed by the end of the text reads as its own value.
// Code 0 means no character. A character set is an array of codes ended by 0; where a set may be
// given, nullptr means the default set of blanks (`DefaultBlankSet`).
//
// Positions, counts and lengths are byte counts. Texts hold no NUL byte: a buffer form's text ends
// at its terminator, a string form's text is the whole std::string.
//
// Buffer forms take the capacity of every buffer they write (terminator included). A result that
// does not fit is cut at a character boundary and terminated; nothing is written past the
// capacity. Buffer forms given no output or no source return nullptr. A "rest" result points into
// the source text; nullptr means there is no rest.
//
// String forms work on std::string; "the source becomes the rest" means the source string is
// assigned the text from the rest on (empty when there is no rest).

using MbChar = std::uint16_t;

// 0x20 blank, 0xA0, tab, full-width blank 0x8140, LF, CR, 0x1A end-of-file mark, then 0.
extern const MbChar DefaultBlankSet[];

// True for the lead-byte values of code page 932 (such a byte may also be a trail byte).
bool IsMbLeadByteValue(unsigned char byte);

// --- Byte and character access --------------------------------------------------------------

// Whether the byte at `position` is the second byte of a double-byte character. False when the
// position is below 1 or not below the length.
bool IsMbTrailByte(const char *text, int position);
bool IsMbTrailByte(const std::string &text, int position);
// Whether the byte at `position` starts a double-byte character; a lead byte that is the last byte
// of the text is not reported.
bool IsMbLeadByte(const char *text, int position);
bool IsMbLeadByte(const std::string &text, int position);

// The character at the start of the text (0 for an empty text).
MbChar GetMbChar(const char *text);
MbChar GetMbChar(const std::string &text);
// The character at `position` (a position on a trail byte gives that byte alone); 0 outside the
// text.
MbChar GetMbCharAt(const char *text, int position);
MbChar GetMbCharAt(const std::string &text, int position);
// The last character of the text (0 for an empty text).
MbChar GetLastMbChar(const char *text);
MbChar GetLastMbChar(const std::string &text);

// Stores the character at `position` of `buffer` (no terminator): returns the bytes written, 1 or
// 2; 0 (nothing written) for a negative position or when the character does not fit.
int PutMbChar(char *buffer, std::size_t capacity, int position, MbChar code);

// Inserts the character at `position` (a character start within the text or its end); returns its
// byte count, or 0 (text unchanged) for a negative position, a position past the end, code 0 or
// when the character itself does not fit. A tail that no longer fits is cut.
int InsertMbChar(char *text, std::size_t capacity, int position, MbChar code);
int InsertMbChar(std::string &text, int position, MbChar code);
// Appends the character; 0 (unchanged) for code 0 or when it does not fit.
int AppendMbChar(char *text, std::size_t capacity, MbChar code);
int AppendMbChar(std::string &text, MbChar code);
// Removes the character starting at `position` and returns it; 0 (unchanged) when the position is
// negative or not below the length.
MbChar DeleteMbCharAt(char *text, int position);
MbChar DeleteMbCharAt(std::string &text, int position);
// Remove and return the first / last character; 0 for an empty string.
MbChar RemoveFirstMbChar(std::string &text);
MbChar RemoveLastMbChar(std::string &text);
// Removes every 0x0A, 0x0D and 0x1A byte at the end; returns how many were removed.
int StripTrailingNewlines(char *text);
int StripTrailingNewlines(std::string &text);
// Removes a last byte that has a lead-byte value without ending a double-byte character and
// returns it; otherwise returns 0 and leaves the text.
unsigned char RemoveTrailingLeadByte(char *text);
unsigned char RemoveTrailingLeadByte(std::string &text);

// --- Sets and trimming ----------------------------------------------------------------------

bool IsCharInSet(MbChar code, const MbChar *set = nullptr);
// The first character whose code is in `set`, or nullptr (also for a null set or text).
const char *FindCharInSet(const char *text, const MbChar *set);
// Buffer form: the first character not in the set (the end when all are); the text is unchanged.
// String form: removes the leading characters that are in the set.
const char *TrimLeftSet(const char *text, const MbChar *set = nullptr);
void TrimLeftSet(std::string &text, const MbChar *set = nullptr);
// Buffer form: the position after the last character not in the set (the text's start when all
// are); the text is unchanged. String form: cuts the text there.
const char *TrimRightSet(const char *text, const MbChar *set = nullptr);
void TrimRightSet(std::string &text, const MbChar *set = nullptr);

// --- Tokens, cuts and fields ----------------------------------------------------------------
// The buffer forms first empty `output`.

// Skips leading delimiters, takes characters up to the next delimiter or the end; the rest starts
// at that delimiter. An empty text gives an empty token and the text as rest.
const char *CutToken(char *output, std::size_t capacity, const char *text,
                     const MbChar *set = nullptr);
void CutToken(std::string &result, std::string &source, const MbChar *set = nullptr);
// The last token (trailing delimiters are not part of it). Buffer form: returns where it starts.
// String form: the source is cut where the last token starts.
const char *GetLastToken(char *output, std::size_t capacity, const char *text,
                         const MbChar *set = nullptr);
void GetLastToken(std::string &result, std::string &source, const MbChar *set = nullptr);
// The first `count` bytes, one fewer when that would split a character. A count below 1 takes
// nothing (rest = the text); a count not below the length takes everything (no rest: nullptr,
// and the string form's source becomes empty).
const char *CutLeft(char *output, std::size_t capacity, const char *text, int count);
void CutLeft(std::string &result, std::string &source, int count);
// The last `count` bytes, one fewer when that would split a character. Buffer form: returns where
// the part starts (the text's start for a count of 0 or less). String form: the source is cut
// where the part starts; with a count of 0 or less the part is empty and the source keeps its text.
const char *MbRight(char *output, std::size_t capacity, const char *text, int count);
void MbRight(std::string &result, std::string &source, int count);
// `count` bytes from `position`; a position on a trail byte moves one byte right (and the count
// shrinks by one); a character that would be split at the right end is left out. Returns the rest
// after the part: the text's start for a negative position or a count below 1, nullptr for a
// position not below the length or when the part reaches the end.
const char *MbMid(char *output, std::size_t capacity, const char *text, int position, int count);
std::string MbMid(const std::string &source, int position, int count);
// As MbMid, but the output is exactly `width` bytes (width >= 1): a split half at either end
// becomes a blank, and blanks pad a short part.
const char *MbMidPadded(char *output, std::size_t capacity, const char *text, int position,
                        int width);
std::string MbMidPadded(const std::string &source, int position, int width);
// One comma-separated field: leading blanks (0x20) skipped, trailing blanks removed, the rest
// starts after the comma (at the end when there is none). Quotes have no meaning.
const char *CutCsvField(char *output, std::size_t capacity, const char *text);
void CutCsvField(std::string &result, std::string &source);
// When the text begins and ends with '"', removes both (a lone '"' becomes empty). Buffer form:
// removes the last byte in place and returns the text after the first byte.
char *StripQuotes(char *text);
void StripQuotes(std::string &text);

// --- Lookup and comparison ------------------------------------------------------------------

// Index of the first entry equal to the text; `list` is ended by nullptr. -1 when none.
int IndexOfString(const char *text, const char *const *list);
int IndexOfString(const std::string &text, const char *const *list);
int IndexOfStringInArray(const std::string &text, const std::vector<std::string> &array);
// True when the string is exactly the one given byte.
bool EqualsOneChar(const std::string &text, char byte);
// An empty part gives true; a part longer than the text gives false.
bool StartsWith(const std::string &text, const std::string &part);
bool EndsWith(const std::string &text, const std::string &part);
// The same, with the ASCII letters compared without case (double-byte characters exactly).
bool StartsWithNoCase(const std::string &text, const std::string &part);
bool EndsWithNoCase(const std::string &text, const std::string &part);
// The greatest character position at which `part` occurs (overlapping occurrences count; a match
// never starts on a trail byte); -1 when it does not occur; the text's length for an empty part.
int FindLast(const std::string &text, const std::string &part);

// --- Buffers --------------------------------------------------------------------------------

// The string's own characters, writable, with its terminator; the length is not changed.
char *GetWritableBuffer(std::string &text);

// A code-page-932 string with the text operations as members. No data of its own.
class CMbString : public std::string
{
public:
    using std::string::string;
    CMbString() = default;
    CMbString(const std::string &text)
        : std::string(text)
    {}
    CMbString(std::string &&text)
        : std::string(std::move(text))
    {}
    CMbString &operator=(const std::string &text);
    CMbString &operator=(const char *text);
    // Removes `count` bytes from `index`; returns the new length.
    int Delete(int index, int count = 1);

    MbChar RemoveFirstMbChar();
    MbChar RemoveLastMbChar();
    MbChar DeleteMbCharAt(int position);
    int InsertMbChar(int position, MbChar code);
    int AppendMbChar(MbChar code);
    int StripTrailingNewlines();
    unsigned char RemoveTrailingLeadByte();
    void TrimLeftSet(const MbChar *set = nullptr);
    void TrimRightSet(const MbChar *set = nullptr);

    // These return the part and leave the rest in the object.
    CMbString CutToken(const MbChar *set = nullptr);
    CMbString CutLeft(int count);
    CMbString CutCsvField();
    // These return the part; the object is cut where the part starts.
    CMbString GetLastToken(const MbChar *set = nullptr);
    CMbString MbRight(int count);
    CMbString MbMid(int position, int count) const;
    CMbString MbMidPadded(int position, int width) const;

    int IndexOfStringInArray(const std::vector<std::string> &array) const;
    bool StartsWith(const std::string &part) const;
    bool StartsWithNoCase(const std::string &part) const;
    bool EndsWith(const std::string &part) const;
    bool EndsWithNoCase(const std::string &part) const;
    int FindLast(const std::string &part) const;
    void StripQuotes();
    // Assigns the string-table text of `id` (empty when it has none); true when it has one.
    bool LoadResString(unsigned int id);

    // Paths and integer text (common/PathText.h).
    void AddBackslash();
    void RemoveTrailingSlash();
    void MakePath(const std::string &folder, const std::string &name, const std::string &extension);
    void MakePath(const std::string *folder, const std::string &name, const std::string &extension);
    void MakePath(const std::string &folder, const std::string *name, const std::string &extension);
    void MakePath(const std::string &folder, const std::string &name, const std::string *extension);
    CMbString GetPathDirectory() const;
    CMbString GetPathTitle() const;
    CMbString GetPathExtension() const;
    CMbString GetPathFileName() const;
    CMbString RemovePathExtension() const;
    bool ParseUnsigned(unsigned int &value) const;
    bool ParseInt(int &value) const;
    bool ParseDecimal(double &value) const;
    void SetInt(int value);
    void SetIntWidth(int value, int width);
    void SetIntZeroPad(int value, int width);
};
