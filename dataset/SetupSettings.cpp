#include "dataset/SetupSettings.h"

#include "common/AppServices.h"

namespace {

constexpr const char *Section = "Application";

} // namespace

SetupSettings SetupSettings::Load()
{
    SetupSettings s;
    s.backup = GetAppProfileInt(Section, "Backup", 1) != 0;
    s.skipDataCheck = GetAppProfileInt(Section, "DataCheck", 1) == 0;
    s.showGraphs = GetAppProfileInt(Section, "DispGraph", 1) != 0;
    return s;
}

bool SetupSettings::Store() const
{
    bool ok = WriteAppProfileInt(Section, "Backup", backup ? 1 : 0);
    ok = WriteAppProfileInt(Section, "DataCheck", skipDataCheck ? 0 : 1) && ok;
    ok = WriteAppProfileInt(Section, "DispGraph", showGraphs ? 1 : 0) && ok;
    return ok;
}
