#pragma once

#include "app/DlgTemplate.h"
#include "app/GridRowsCtrl.h"
#include "app/NameListCtrl.h"
#include "tests/app/ScreenTestSupport.h"
#include "tests/app/core/TemplateFixture.h"
#include "tests/support/TempFolder.h"
#include "widgets/ConditionEdit.h"

#include <fstream>
#include <iterator>
#include <string>

// A list screen (attribute or population) made with its template files in a folder of the
// test's own, the supplied file a copy of the supplied set.
template <class View> class ListScreenFixture : public ScreenFixture<View>
{
protected:
    ListScreenFixture(const char *supplied, const char *user, int listId, int gridId)
        : m_supplied(supplied)
        , m_user(user)
        , m_listId(listId)
        , m_gridId(gridId)
    {}
    void SetUp() override
    {
        ScreenFixture<View>::SetUp();
        std::ofstream(m_files.file(m_supplied), std::ios::binary)
            << TemplateFixture::bytes(m_supplied);
    }
    std::unique_ptr<View> create() override
    {
        return std::make_unique<View>(
            this->m_host, nullptr,
            TemplateCatalog::Paths{m_files.file(m_supplied), m_files.file(m_user)});
    }

    CNameListCtrl &names() const { return *this->template item<CNameListCtrl>(m_listId); }
    CGridRowsCtrl &rows() const { return *this->template item<CGridRowsCtrl>(m_gridId); }
    bool enabled(int id) const { return this->item(id)->isEnabled(); }
    void choose(int k)
    {
        names().setFocus();
        names().SelectItem(k);
    }
    // Opens the editor on (row, column), types the text over the cell's and ends the edit.
    void typeCell(int row, int column, const char *cp932)
    {
        rows().setFocus();
        rows().BeginEdit(row, column);
        ASSERT_TRUE(rows().IsEditing());
        CConditionEdit *editor = rows().GetEditor();
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        typeText(editor, toQString(cp932));
        rows().EndEdit();
    }
    CDlgTemplate &window() const { return this->m_view->Templates()->Window(); }
    // The bytes of a file in the test's folder.
    std::string fileBytes(const char *name) const
    {
        std::ifstream in(m_files.file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TempFolder m_files;

private:
    const char *m_supplied;
    const char *m_user;
    int m_listId;
    int m_gridId;
};
