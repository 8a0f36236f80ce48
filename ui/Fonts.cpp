#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <array>
#include <cmath>

namespace ui {

namespace {

// Which installed face draws a design face.
struct FaceMapping {
    const char* designFace;
    const char* face;
    const char* fallback;
};

// Liberation Sans, Serif and Mono have the metrics of Arial, Times New Roman
// and Courier New, the faces closest to the Windows ones; DejaVu is the
// fall-back when the Liberation fonts are missing.
constexpr std::array faceMappings{
    FaceMapping{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"},
    FaceMapping{"MS Serif", "Liberation Serif", "DejaVu Serif"},
    FaceMapping{"Courier New", "Liberation Mono", "DejaVu Sans Mono"},
};

// Size and width corrections for the design fonts the layouts use.
struct SizeCorrection {
    const char* designFace;
    double designPoints;
    bool bold;
    double points; // size drawn
    int stretch;   // width in percent of the face's normal width
};

constexpr std::array sizeCorrections{
    // The dialog font, "MS Sans Serif" 8.25 pt, is a bitmap face with wide
    // glyphs: Liberation Sans at 8.25 pt is narrower and pulls words such as
    // "in" of " Amortization period     in years." onto the first line.
    // At 9 pt every caption breaks where its blanks say.
    SizeCorrection{"MS Sans Serif", 8.25, false, 9.0, 100},
    // The bold 9.75 pt face is the other way round: Liberation Sans Bold is
    // about a tenth wider, so " Interest compounding" no longer fits its
    // 1950-twip panel and button captions such as "&Additional Payments"
    // overflow. Condensed to 90 % it keeps the height and fits them all.
    SizeCorrection{"MS Sans Serif", 9.75, true, 9.75, 90},
};

const FaceMapping* findMapping(const QString& designFace) {
    for (const FaceMapping& m : faceMappings) {
        if (designFace.compare(QLatin1String(m.designFace), Qt::CaseInsensitive) == 0)
            return &m;
    }
    return nullptr;
}

bool samePoints(double a, double b) {
    return std::abs(a - b) < 0.01;
}

// Asking the font database costs far more than building a font, and every
// control of every window asks for one: each face is looked up once per run.
bool hasFamily(const QString& face) {
    static QHash<QString, bool> known;
    auto it = known.constFind(face);
    if (it == known.constEnd())
        it = known.insert(face, QFontDatabase::hasFamily(face));
    return *it;
}

} // namespace

QString installedFace(const QString& designFace) {
    const FaceMapping* m = findMapping(designFace);
    if (!m)
        return designFace;
    const QString face = QLatin1String(m->face);
    if (hasFamily(face))
        return face;
    return QLatin1String(m->fallback);
}

bool isFaceInstalled(const QString& designFace) {
    return hasFamily(installedFace(designFace));
}

QFont designFont(const QString& face, double points, bool bold) {
    double drawnPoints = points;
    int stretch = 100;
    for (const SizeCorrection& c : sizeCorrections) {
        if (face.compare(QLatin1String(c.designFace), Qt::CaseInsensitive) == 0 &&
            samePoints(points, c.designPoints) && bold == c.bold) {
            drawnPoints = c.points;
            stretch = c.stretch;
        }
    }
    QFont f;
    QStringList families{installedFace(face)};
    if (const FaceMapping* m = findMapping(face))
        families << QLatin1String(m->fallback);
    f.setFamilies(families);
    f.setPointSizeF(drawnPoints);
    f.setBold(bold);
    if (stretch != 100)
        f.setStretch(stretch);
    return f;
}

namespace {

QFont makeFont(FontRole role) {
    switch (role) {
    case FontRole::Dialog:
        return designFont(QStringLiteral("MS Sans Serif"), 8.25, false);
    case FontRole::SansBold:
        return designFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    case FontRole::Title:
        return designFont(QStringLiteral("MS Serif"), 24, true);
    }
    return QFont();
}

} // namespace

QFont font(FontRole role) {
    static QHash<int, QFont> made;
    auto it = made.constFind(static_cast<int>(role));
    if (it == made.constEnd())
        it = made.insert(static_cast<int>(role), makeFont(role));
    return *it;
}

QFont printerStandardFont() {
    // Liberation Mono 10 pt: fixed pitch, and 80 columns fit on a letter or
    // A4 page with the report margins.
    return designFont(QStringLiteral("Courier New"), 10, false);
}

} // namespace ui
