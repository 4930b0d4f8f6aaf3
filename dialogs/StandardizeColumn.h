#pragma once

class CDialogEx;

// The width of the label `labelId` ("標準化") once the dialog is laid out: the check column
// width of the right-check lists under it. 0 when the dialog lacks the label.
int StandardizeColumnWidth(CDialogEx &dialog, int labelId);
