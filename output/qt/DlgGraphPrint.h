#pragma once

#include <QPrintDialog>

class QAbstractButton;
class QShowEvent;
class QtPrinterSettings;

namespace Ui {
class GraphPrintOptions;
class CalcPrintOptions;
} // namespace Ui

// The graph print dialog (template 148, caption "グラフ印刷"): Qt's print dialog on a remembered
// printer with an option tab holding the range group 1072 with the radio buttons 1132
// "すべて(&A)" and 1030 "現在のﾍﾟｰｼﾞ(&E)". The standard controls of the template are Qt's own
// print dialog's, which carry no ids. No selection or page ranges; printing to a PDF file stays
// offered, the only way to print without a printer queue. The settings are not owned and outlive
// the dialog.
class CDlgGraphPrint : public QPrintDialog
{
    Q_OBJECT

public:
    CDlgGraphPrint(QtPrinterSettings &settings, QWidget *parent = nullptr);
    ~CDlgGraphPrint() override;

    void SetNoCurrentGraph() { m_noCurrentGraph = 1; }
    int GetPrintAll() const { return m_printAll; }
    // OnInitDialog, then the dialog; IDOK once confirmed (the printer then holds the choice),
    // else IDCANCEL.
    int DoModal();

    // The control of the option tab with the id, or null.
    QAbstractButton *button(int id) const;
    QWidget *optionTab() const { return m_options; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OnInitDialog();

    QWidget *m_options;
    int m_printAll = 0;
    int m_noCurrentGraph = 0;
    bool m_unfolded = false;
};

// The data-set print dialog (template 151, caption "データセット印刷"): Qt's print dialog with an
// option tab of four check boxes, 1392 "基礎データ(&S)", 1393 "支払い意思額に関する設定(&W)",
// 1394 "回答および個人属性に関する設定(&A)" and 1395 "母集団に関する統計(&U)".
class CDlgCalcPrint : public QPrintDialog
{
    Q_OBJECT

public:
    CDlgCalcPrint(QtPrinterSettings &settings, QWidget *parent = nullptr);
    ~CDlgCalcPrint() override;

    void SetBasicData() { m_boxes[0] = 1; }
    void SetWtpSettings() { m_boxes[1] = 1; }
    void SetAttributeSettings() { m_boxes[2] = 1; }
    void SetPopulationStatistics() { m_boxes[3] = 1; }
    int GetBasicData() const { return m_boxes[0]; }
    int GetWtpSettings() const { return m_boxes[1]; }
    int GetAttributeSettings() const { return m_boxes[2]; }
    int GetPopulationStatistics() const { return m_boxes[3]; }
    int DoModal();

    QAbstractButton *button(int id) const;
    QWidget *optionTab() const { return m_options; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OnInitDialog();

    QWidget *m_options;
    int m_boxes[4] = {0, 0, 0, 0};
    bool m_unfolded = false;
};
