#include "dataset/BXRCalc.h"

#include "common/MbString.h"
#include "common/PathText.h"
#include "platform/core/Archive.h"
#include "platform/core/Cp932.h"
#include "platform/core/FsPath.h"
#include "platform/core/SafeFileWriter.h"
#include "platform/core/WholeFile.h"

#include <cerrno>

namespace {

constexpr char CurrentSignature[] = "Bexoran";
constexpr char OldSignature[] = "Bexorel";
constexpr std::size_t SignatureBytes = 7;
constexpr std::size_t VersionBytes = 4;
// A read error within these first bytes means no signature could be seen.
constexpr std::size_t ProbeBytes = 10;
constexpr char WrittenVersion[] = "1.00";
const char *const AcceptedVersions[] = {"1.00", "0.05", nullptr};

// The readers work on the whole file in memory, so every bound is checked against its real
// size. Code 6 when the file cannot be read.
int readFileWith(CBXRCalc &calc, const std::string &path, int (CBXRCalc::*reader)(std::string_view))
{
    std::filesystem::path fsPath;
    std::string bytes;
    bool opened;
    if (!toFsPath(path, fsPath) || readWholeFile(fsPath, bytes, opened) != 0)
        return 6;
    return (calc.*reader)(bytes);
}

// Shows the version bytes as they are when they are plain code-page-932 text, else with every
// byte outside printable ASCII as \xNN, so a broken file cannot put control bytes in a message.
std::string printableVersion(const std::string &version)
{
    std::string utf8;
    bool plain = cp932ToUtf8(version, utf8);
    for (unsigned char c : version) {
        if (c < 0x20 || c == 0x7F)
            plain = false;
    }
    // The single byte 0x80 decodes to the C1 control U+0080 (UTF-8 C2 80 to C2 9F).
    for (std::size_t i = 0; plain && i + 1 < utf8.size(); ++i) {
        if (static_cast<unsigned char>(utf8[i]) == 0xC2
            && static_cast<unsigned char>(utf8[i + 1]) < 0xA0)
            plain = false;
    }
    if (plain)
        return version;
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : version) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

} // namespace

int CBXRCalc::Load(const std::string &path)
{
    std::filesystem::path fsPath;
    std::string bytes;
    bool opened = false;
    m_loadFailure.clear();
    const int error = toFsPath(path, fsPath) ? readWholeFile(fsPath, bytes, opened) : ENOENT;
    if (error != 0 && !opened)
        return 5;
    int code;
    if (error != 0) {
        code = bytes.size() < ProbeBytes ? 4 : 6;
        m_loadFailure = "offset " + std::to_string(bytes.size()) + ": read error";
    } else if (bytes.compare(0, SignatureBytes, CurrentSignature) == 0) {
        // The attributes' check values are taken as they are read (see takeChecksumsAfterLoad).
        struct Wanted
        {
            bool &flag;
            ~Wanted() { flag = false; }
        } wanted{m_loadedAttributeChecks.wanted};
        wanted.flag = true;
        code = ReadCurrentEdition(bytes);
    } else if (bytes.compare(0, SignatureBytes, OldSignature) == 0) {
        code = ReadOldEdition(bytes);
    } else {
        code = 4;
    }
    if (code == 4 && m_loadFailure.empty())
        m_loadFailure = "signature: not a data-set file";
    if (code != 0) {
        NewDataSet();
        return code;
    }
    // The loaded format may hold records that a format change drops: the overview screen asks
    // first.
    ClearWtpTypeChangeFree();
    takeChecksumsAfterLoad();
    m_filePath = path;
    return 0;
}

int CBXRCalc::LoadCurrentEdition(const std::string &path)
{
    return readFileWith(*this, path, &CBXRCalc::ReadCurrentEdition);
}

int CBXRCalc::ReadCurrentEdition(std::string_view file)
{
    m_loadFailure.clear();
    Reset();
    if (file.size() < SignatureBytes + VersionBytes) {
        m_loadFailure = "version: file ends early";
        return 4;
    }
    m_fileVersion = std::string(file.substr(SignatureBytes, VersionBytes));
    if (!IsSupportedVersion()) {
        m_loadFailure = "version: not read by this program";
        return 8;
    }
    Archive archive(file.substr(SignatureBytes + VersionBytes), SignatureBytes + VersionBytes);
    if (!Serialize(archive)) {
        m_loadFailure = archive.failure();
        return 7;
    }
    return 0;
}

int CBXRCalc::LoadOldEdition(const std::string &path)
{
    return readFileWith(*this, path, &CBXRCalc::ReadOldEdition);
}

bool CBXRCalc::IsSupportedVersion() const
{
    return IndexOfString(m_fileVersion, AcceptedVersions) >= 0;
}

int CBXRCalc::Save(const std::string &path)
{
    return Save(path, SafeFileWriter());
}

int CBXRCalc::Save(const std::string &path, const SafeFileWriter &writer)
{
    Archive archive;
    archive.writeBytes(CurrentSignature);
    archive.writeBytes(WrittenVersion);
    if (!Serialize(archive))
        return 3;
    const std::string backup = RemovePathExtension(path) + ".bak";
    if (!writer.write(path, archive.storedBytes(), backup).ok)
        return 3;
    TakeChecksums();
    m_filePath = path;
    return 0;
}

std::string CBXRCalc::GetErrorMessage(int code) const
{
    switch (code) {
    case 0:
        return std::string();
    case 1:
        return "ディスクの残量が不足しています";
    case 2:
    case 3:
        return "データセットを保存できません。";
    case 4:
        return "BXRのデータセットでは有りません。";
    case 5:
        return "データセットファイルを開けません。";
    case 6:
        return "データセットファイルが読み出せません。";
    case 7:
        return "データセットの内容に異常が有ります。";
    case 8:
        return "このバージョン(" + printableVersion(m_fileVersion) + ")のデータセットには対応していません。";
    case 9:
        return "メモリまたはリソースが不足しています。";
    default:
        return "原因不明の異常が有りました。";
    }
}
