#pragma once

#include "platform/core/DialogService.h"
#include "res/ControlIds.h"
#include "widgets/DialogEx.h"

#include "ui_GalleryDialog.h"

#include <string>
#include <vector>

// A test template with every kind of control, and the record it edits.
constexpr unsigned IddGallery = 9001;

#define BXR_CONTROL(templateId, dialog, name, id) BXR_DECLARE_CONTROL(dialog, name, id)
#include "tests/widgets/GalleryControls.inc"
#undef BXR_CONTROL

struct GalleryRecord : CopyableDialogRecord<GalleryRecord>
{
    int count = 3;       // 2001, integer 1 .. 60
    double amount = 1.5; // 2003, real with 2 decimals
    std::string name;    // 2004, text of at most 10 bytes
    int standardize = 0; // 2010
    int format = 1;      // radios 2011 .. 2013
    int level = 1;       // 2014
    std::string method;  // 2015
    int classes = 2;     // 2008, with the up-down 2009 (2 .. 70)
};

class GalleryDialog : public CDialogEx, public GalleryRecord
{
    Q_OBJECT

public:
    explicit GalleryDialog(QWidget *parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
    void OnOK() override;

    Ui::GalleryDialog ui;
    // "id:what" for each notification heard, in order.
    std::vector<std::string> events;
    int okRuns = 0;

private:
    static const NotifyEntry<GalleryDialog> s_notify[];
    void note(int id, const char *what);
    void onCheck2010() { note(2010, "clicked"); }
    void onRadio2011() { note(2011, "clicked"); }
    void onLevel() { note(2014, "selchange"); }
    void onMethodEdit() { note(2015, "editchange"); }
    void onList2016() { note(2016, "selchange"); }
    void onList2016Double() { note(2016, "dblclk"); }
    void onList2017() { note(2017, "selchange"); }
    void onCountChange() { note(2001, "change"); }
    void onCountLeave() { note(2001, "killfocus"); }
    void onItem2018() { note(2018, "itemchanged"); }
    void onClasses() { note(2009, "thumb"); }
    void onTab() { note(2021, "selchange"); }
};
