/*
 * Shows, in two side-by-side lists, the user colours of a document that could not be registered,
 * and waits for OK. The constructor builds the fixed layout once. report fills both lists by
 * problem kind from a ColorProblems value and then runs the dialog modally, so each call shows
 * only the problems it is given.
 */
#include "dialogs/user_color_check_dialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sets the object name and hands the widget back, so a control can be created, named and stored in
// one expression.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

QString UserColorCheckDialog::caption(const char* japanese, const char* english) const {
    return QString::fromUtf8(language == 0 ? english : japanese);
}

UserColorCheckDialog::UserColorCheckDialog(int language, QWidget* parent)
    : QDialog(parent), language(language) {
    setObjectName("Form8");
    setModal(true);
    setWindowTitle("UserColor Check");
    // OK is the way out: no buttons in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    heading = named(new QLabel(caption("登録できなかったUserColor",
                                       "User colours that could not be registered")),
                    "Label3");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    nameCollisionList = named(new QListWidget, "NameColli");
    noSpaceList = named(new QListWidget, "NoSpace");
    // Lines are a name padded to ten characters and the colour's digits: keep them aligned.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Both lists get the fixed-width font and at least 220 by 160 pixels.
    for (QListWidget* list : {nameCollisionList, noSpaceList}) {
        list->setFont(fixed);
        list->setMinimumSize(220, 160);
    }
    auto* lists = new QGridLayout;
    lists->addWidget(named(new QLabel(caption("同じ色名の登録があるもの",
                                              "Names already registered with another colour")),
                           "Label1"),
                     0, 0);
    lists->addWidget(
        named(new QLabel(caption("空きが無いため登録できなかったもの", "No free slot")), "Label2"),
        0, 1);
    lists->addWidget(nameCollisionList, 1, 0);
    lists->addWidget(noSpaceList, 1, 1);

    okButton = named(new QPushButton("OK"), "Button1");
    // OK is the default button, so Enter closes the report.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, [this] { accept(); });
    auto* bottom = new QHBoxLayout;
    auto* hints = new QVBoxLayout;
    hints->addWidget(named(new QLabel(caption("これらに色を使用するときはUserColor を消去して",
                                              "To use these colours, clear user colours and")),
                           "Label4"));
    hints->addWidget(
        named(new QLabel(caption("再読み込みしてください", "read the document again.")), "Label5"));
    bottom->addLayout(hints);
    bottom->addStretch();
    bottom->addWidget(okButton, 0, Qt::AlignBottom);

    auto* main = new QVBoxLayout(this);
    main->addWidget(heading);
    main->addLayout(lists);
    main->addLayout(bottom);
}

void UserColorCheckDialog::report(const ColorProblems& problems) {
    // Pairs each list with the problem kind it shows, so one loop fills both.
    const struct {
        QListWidget* list;
        ColorProblem::Kind kind;
    } groups[] = {{nameCollisionList, ColorProblem::NameCollision},
                  {noSpaceList, ColorProblem::NoSpace}};
    for (const auto& g : groups) {
        // Cleared before filling, so a second report does not keep the lines of the previous
        // document.
        g.list->clear();
        for (const std::string& line : problems.lines(g.kind))
            g.list->addItem(QString::fromStdString(line));
    }
    // The focus goes to OK before the modal run, so the keyboard starts there.
    okButton->setFocus();
    runModal(*this, runner_);
}
