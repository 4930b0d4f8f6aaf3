#pragma once

#include <QPrintDialog>

#include <initializer_list>

class QAbstractButton;
class QShowEvent;
class QtPrinterSettings;

// Qt's print dialog on a remembered printer with one option tab of the program's own: the range
// group 1072 "印刷範囲" holding the dialog's buttons, each carrying its control id. The tab is in
// front when the dialog opens. The template's standard controls are Qt's own dialog's, which
// carry no ids. No selection or page ranges; printing to a PDF file stays offered, the only way
// to print without a printer queue. The settings are not owned and outlive the dialog.
class CPrintOptionDialog : public QPrintDialog
{
    Q_OBJECT

public:
    struct Choice
    {
        int id;
        const char *text; // code page 932
    };
    enum ButtonKind { Radio, Check };

    // OnInitDialog, then the dialog; IDOK once confirmed (the printer then holds the choice),
    // else IDCANCEL.
    int DoModal();
    // The button of the option tab with the id, or null.
    QAbstractButton *button(int id) const;
    QWidget *optionTab() const { return m_options; }

protected:
    CPrintOptionDialog(QtPrinterSettings &settings, QWidget *parent, const char *caption,
                       ButtonKind kind, std::initializer_list<Choice> choices);
    // Sets the buttons up from the dialog's fields before it shows.
    virtual void OnInitDialog() = 0;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_options;
    bool m_unfolded = false;
};

// The graph print dialog (template 148, caption "グラフ印刷"): radio buttons 1132 "すべて(&A)" and
// 1030 "現在のﾍﾟｰｼﾞ(&E)".
class CDlgGraphPrint : public CPrintOptionDialog
{
    Q_OBJECT

public:
    explicit CDlgGraphPrint(QtPrinterSettings &settings, QWidget *parent = nullptr);

    void SetNoCurrentGraph() { m_noCurrentGraph = 1; }
    int GetPrintAll() const { return m_printAll; }

    void accept() override;

protected:
    void OnInitDialog() override;

private:
    int m_printAll = 0;
    int m_noCurrentGraph = 0;
};

// The data-set print dialog (template 151, caption "データセット印刷"): four check boxes,
// 1392 "基礎データ(&S)", 1393 "支払い意思額に関する設定(&W)", 1394
// "回答および個人属性に関する設定(&A)" and 1395 "母集団に関する統計(&U)".
class CDlgCalcPrint : public CPrintOptionDialog
{
    Q_OBJECT

public:
    explicit CDlgCalcPrint(QtPrinterSettings &settings, QWidget *parent = nullptr);

    void SetBasicData() { m_boxes[0] = 1; }
    void SetWtpSettings() { m_boxes[1] = 1; }
    void SetAttributeSettings() { m_boxes[2] = 1; }
    void SetPopulationStatistics() { m_boxes[3] = 1; }
    int GetBasicData() const { return m_boxes[0]; }
    int GetWtpSettings() const { return m_boxes[1]; }
    int GetAttributeSettings() const { return m_boxes[2]; }
    int GetPopulationStatistics() const { return m_boxes[3]; }

    void accept() override;

protected:
    void OnInitDialog() override;

private:
    int m_boxes[4] = {0, 0, 0, 0};
};
