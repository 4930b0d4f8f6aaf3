#include "common/MbString.h"

#include "common/PathText.h"

CMbString &CMbString::operator=(const std::string &text)
{
    std::string::operator=(text);
    return *this;
}

CMbString &CMbString::operator=(const char *text)
{
    std::string::operator=(text);
    return *this;
}

int CMbString::Delete(int index, int count)
{
    if (index >= 0 && count > 0 && static_cast<std::size_t>(index) < size())
        erase(index, count);
    return static_cast<int>(size());
}

MbChar CMbString::RemoveFirstMbChar()
{
    return ::RemoveFirstMbChar(*this);
}

MbChar CMbString::RemoveLastMbChar()
{
    return ::RemoveLastMbChar(*this);
}

MbChar CMbString::DeleteMbCharAt(int position)
{
    return ::DeleteMbCharAt(*this, position);
}

int CMbString::InsertMbChar(int position, MbChar code)
{
    return ::InsertMbChar(*this, position, code);
}

int CMbString::AppendMbChar(MbChar code)
{
    return ::AppendMbChar(*this, code);
}

int CMbString::StripTrailingNewlines()
{
    return ::StripTrailingNewlines(*this);
}

unsigned char CMbString::RemoveTrailingLeadByte()
{
    return ::RemoveTrailingLeadByte(*this);
}

void CMbString::TrimLeftSet(const MbChar *set)
{
    ::TrimLeftSet(*this, set);
}

void CMbString::TrimRightSet(const MbChar *set)
{
    ::TrimRightSet(*this, set);
}

CMbString CMbString::CutToken(const MbChar *set)
{
    std::string part;
    ::CutToken(part, *this, set);
    return part;
}

CMbString CMbString::CutLeft(int count)
{
    std::string part;
    ::CutLeft(part, *this, count);
    return part;
}

CMbString CMbString::CutCsvField()
{
    std::string part;
    ::CutCsvField(part, *this);
    return part;
}

CMbString CMbString::GetLastToken(const MbChar *set)
{
    std::string part;
    ::GetLastToken(part, *this, set);
    return part;
}

CMbString CMbString::MbRight(int count)
{
    std::string part;
    ::MbRight(part, *this, count);
    return part;
}

CMbString CMbString::MbMid(int position, int count) const
{
    return ::MbMid(*this, position, count);
}

CMbString CMbString::MbMidPadded(int position, int width) const
{
    return ::MbMidPadded(*this, position, width);
}

int CMbString::IndexOfStringInArray(const std::vector<std::string> &array) const
{
    return ::IndexOfStringInArray(*this, array);
}

bool CMbString::StartsWith(const std::string &part) const
{
    return ::StartsWith(*this, part);
}

bool CMbString::StartsWithNoCase(const std::string &part) const
{
    return ::StartsWithNoCase(*this, part);
}

bool CMbString::EndsWith(const std::string &part) const
{
    return ::EndsWith(*this, part);
}

bool CMbString::EndsWithNoCase(const std::string &part) const
{
    return ::EndsWithNoCase(*this, part);
}

int CMbString::FindLast(const std::string &part) const
{
    return ::FindLast(*this, part);
}

void CMbString::StripQuotes()
{
    ::StripQuotes(*this);
}

bool CMbString::LoadResString(unsigned int id)
{
    *this = ::LoadResString(id);
    return !empty();
}

void CMbString::AddBackslash()
{
    ::AddBackslash(*this);
}

void CMbString::RemoveTrailingSlash()
{
    ::RemoveTrailingSlash(*this);
}

void CMbString::MakePath(const std::string &folder, const std::string &name,
                         const std::string &extension)
{
    *this = ::MakePath(folder, name, extension);
}

void CMbString::MakePath(const std::string *folder, const std::string &name,
                         const std::string &extension)
{
    *this = ::MakePath(folder, name, extension);
}

void CMbString::MakePath(const std::string &folder, const std::string *name,
                         const std::string &extension)
{
    *this = ::MakePath(folder, name, extension);
}

void CMbString::MakePath(const std::string &folder, const std::string &name,
                         const std::string *extension)
{
    *this = ::MakePath(folder, name, extension);
}

CMbString CMbString::GetPathDirectory() const
{
    return ::GetPathDirectory(*this);
}

CMbString CMbString::GetPathTitle() const
{
    return ::GetPathTitle(*this);
}

CMbString CMbString::GetPathExtension() const
{
    return ::GetPathExtension(*this);
}

CMbString CMbString::GetPathFileName() const
{
    return ::GetPathFileName(*this);
}

CMbString CMbString::RemovePathExtension() const
{
    return ::RemovePathExtension(*this);
}

bool CMbString::ParseUnsigned(unsigned int &value) const
{
    return ::ParseUnsigned(*this, value);
}

bool CMbString::ParseInt(int &value) const
{
    return ::ParseInt(*this, value);
}

bool CMbString::ParseDecimal(double &value) const
{
    return ::ParseDecimal(*this, value);
}

void CMbString::SetInt(int value)
{
    *this = IntToString(value);
}

void CMbString::SetIntWidth(int value, int width)
{
    *this = IntToStringWidth(value, width);
}

void CMbString::SetIntZeroPad(int value, int width)
{
    *this = IntToStringZeroPad(value, width);
}
