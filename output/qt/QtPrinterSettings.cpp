/*
 * Keeps a QPrinter alive for as long as something draws on it. A surface from makePrintSurface
 * shares ownership of the settings, so it stays usable after the dialog or record that supplied
 * them is gone.
 */
#include "output/qt/QtPrinterSettings.h"

#include "platform/qt/QtPrintSurface.h"

#include <QPrinter>

namespace {

// The settings come first so that they outlive the surface drawing on their printer.
struct PrinterOwner
{
    explicit PrinterOwner(std::shared_ptr<QtPrinterSettings> s)
        : settings(std::move(s))
    {}
    std::shared_ptr<QtPrinterSettings> settings;
};

class SharedPrinterSurface : private PrinterOwner, public QtPrintSurface
{
public:
    // Bases are built in declaration order, so the settings member is already filled when the
    // surface asks for its printer; the parameter has been moved from by then.
    explicit SharedPrinterSurface(std::shared_ptr<QtPrinterSettings> s)
        : PrinterOwner(std::move(s))
        , QtPrintSurface(settings->printer())
    {}
};

} // namespace

QtPrinterSettings::QtPrinterSettings()
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{}

QtPrinterSettings::~QtPrinterSettings() = default;

std::shared_ptr<PrintSurface> makePrintSurface(const std::shared_ptr<QtPrinterSettings> &settings)
{
    if (!settings)
        return nullptr;
    return std::make_shared<SharedPrinterSurface>(settings);
}

// Gives null both for a null pointer and for settings of another type.
std::shared_ptr<QtPrinterSettings> qtPrinterSettings(const std::shared_ptr<PrinterSettings> &s)
{
    return std::dynamic_pointer_cast<QtPrinterSettings>(s);
}
