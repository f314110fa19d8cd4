/*
 * Tests the picture accessors against image files that each test writes into the resource folder.
 * Results are compared by pointer, so equal pointers mean the same loaded picture. The checks
 * cover loading by file content rather than by name, keeping a picture after the first load, and
 * trying again while the file is missing. They also cover white turning transparent only for some
 * pictures, team names mapping to flags according to the app language, and every picture being
 * null when the resource folder does not exist.
 */
#include "app/app.h"
#include "pictures/pictures.h"
#include "tests/testutil.h"

#include <QBitmap>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <map>
#include <set>

namespace {
// A small picture file: white with a red square, saved as PNG under any name.
void makePicture(const QString &path)
{
    QImage image(10, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(2, 2, 4, 4, Qt::red);
    ASSERT_TRUE(image.save(path, "PNG"));
}
} // namespace

using Pictures = ProgramTest;

TEST_F(Pictures, LoadedOnceByContentCachedAndRetriedWhileMissing)
{
    const QString file = QDir(resources()).filePath(QStringLiteral("AN.psd"));
    EXPECT_EQ(AN(), nullptr);
    EXPECT_EQ(AN(), nullptr) << "missing stays missing";
    // The bytes are PNG but the name ends in .psd, so loading must go by content and not by
    // extension.
    makePicture(file); // PNG data behind a .psd name
    fw::Picture first = AN();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), QSize(10, 8));
    // With the file gone, getting the same pointer back proves the first result was kept and not
    // read again.
    QFile::remove(file);
    EXPECT_EQ(AN(), first) << "cached: the file is not read again";

    // A file that holds no picture gives none.
    QFile junk(QDir(resources()).filePath(QStringLiteral("BN.psd")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture at all");
    junk.close();
    EXPECT_EQ(BN(), nullptr);
}

TEST_F(Pictures, WhiteIsTransparentOnlyWhereAsked)
{
    makePicture(QDir(resources()).filePath(QStringLiteral("Pallone.pict")));
    makePicture(QDir(resources()).filePath(QStringLiteral("CP.psd")));
    fw::Picture ball = Pallone();
    fw::Picture button = CP();
    ASSERT_TRUE(ball && button);
    const QImage drawnBall = ball->toImage();
    // The white corner loses its alpha while the red pixel at (3,3) stays opaque; the second
    // picture keeps its white opaque.
    EXPECT_EQ(qAlpha(drawnBall.pixel(0, 0)), 0) << "white corner of the ball is see-through";
    EXPECT_EQ(qAlpha(drawnBall.pixel(3, 3)), 255);
    EXPECT_EQ(qAlpha(button->toImage().pixel(0, 0)), 255) << "a plain picture draws its white";
}

TEST_F(Pictures, FlagsFollowTheLanguageInUse)
{
    // Every flag file present, each a distinct picture.
    int count = 0;
    const PictureFile *files = AllPictureFiles(&count);
    // All 85 listed files are written, so no flag lookup below fails just because a file is
    // absent.
    EXPECT_EQ(count, 85);
    for (int i = 0; i < count; ++i)
        makePicture(QDir(resources()).filePath(QString::fromLatin1(files[i].file)));

    makeApp(QStringLiteral("EN"));
    const char *english[] = {"South Africa", "Mexico", "Uruguay", "France", "Argentina", "Nigeria", "Korea Republic",
                             "Greece", "England", "USA", "Algeria", "Slovenia", "Germany", "Australia", "Serbia", "Ghana",
                             "Netherlands", "Denmark", "Japan", "Cameroon", "Italy", "Paraguay", "New Zeland", "Slovakia",
                             "Côte d'Ivoire", "Portugal", "Brazil", "Korea DPR", "Honduras", "Chile", "Spain", "Switzerland"};
    // Each team its own flag.
    std::map<QString, fw::Picture> flagOf;
    std::set<const QPixmap *> distinct;
    for (const char *name : english) {
        const fw::Picture flag = App->AssegnaBandiera(QString::fromUtf8(name));
        EXPECT_NE(flag, nullptr) << name;
        flagOf[QString::fromUtf8(name)] = flag;
        distinct.insert(flag.get());
    }
    // Thirty-two distinct pointers for 32 names means no two teams share a flag.
    EXPECT_EQ(distinct.size(), 32u);
    EXPECT_EQ(App->AssegnaBandiera(QStringLiteral("New Zealand")), NewZeland());
    EXPECT_EQ(App->AssegnaBandiera(QStringLiteral("Côte d'Ivoire")), CotedIvoire());
    EXPECT_EQ(App->AssegnaBandiera(QStringLiteral("draws ?!!!")), BandieraAlert());
    // Matching is exact: extra spaces, other letter case, and names from the other language all
    // give null.
    const char *none[] = {"(not fixed)", "", "pareggio ?!!!", "Olanda", "Nuova Zelanda", " Italy", "Italy ", "italy"};
    for (const char *name : none)
        EXPECT_EQ(App->AssegnaBandiera(QString::fromUtf8(name)), nullptr) << name;

    makeApp(QStringLiteral("IT"));
    // The Italian name shows the team's flag.
    const std::pair<const char *, const char *> italian[] = {
        {"Sudafrica", "South Africa"}, {"Messico", "Mexico"},           {"Francia", "France"},
        {"Corea del Sud", "Korea Republic"}, {"Grecia", "Greece"},      {"Inghilterra", "England"},
        {"Germania", "Germany"},       {"Olanda", "Netherlands"},       {"Danimarca", "Denmark"},
        {"Giappone", "Japan"},         {"Camerun", "Cameroon"},         {"Italia", "Italy"},
        {"Nuova Zelanda", "New Zeland"}, {"Slovacchia", "Slovakia"},    {"Costa d'Avorio", "Côte d'Ivoire"},
        {"Portogallo", "Portugal"},    {"Brasile", "Brazil"},           {"Corea del Nord", "Korea DPR"},
        {"Cile", "Chile"},             {"Spagna", "Spain"},             {"Svizzera", "Switzerland"}};
    // Under IT, each Italian name must give the same pointer that its English name gave under EN.
    for (const auto &[name, english] : italian)
        EXPECT_EQ(App->AssegnaBandiera(QString::fromUtf8(name)), flagOf.at(QString::fromUtf8(english))) << name;
    EXPECT_EQ(App->AssegnaBandiera(QStringLiteral("pareggio ?!!!")), BandieraAlert());
    // Names that work only in English, and the English draw marker, stop matching once Italian is
    // in use.
    for (const char *name : {"(da stabilire)", "draws ?!!!", "Netherlands", "New Zealand", "Mexico"})
        EXPECT_EQ(App->AssegnaBandiera(QString::fromUtf8(name)), nullptr) << name;
    // Names alike in both languages work in either.
    for (const char *name : {"Argentina", "Uruguay", "USA", "Ghana", "Serbia", "Algeria", "Honduras"})
        EXPECT_EQ(App->AssegnaBandiera(QString::fromUtf8(name)), flagOf.at(QString::fromUtf8(name))) << name;

    // The language is changed directly, without a new app; with FR even an English name finds no
    // flag.
    App->AppLanguage = QStringLiteral("FR");
    EXPECT_EQ(App->AssegnaBandiera(QStringLiteral("Italy")), nullptr);
}

TEST_F(Pictures, WithoutAResourceFolderEveryPictureIsNone)
{
    // Pointing at a subfolder that was never created leaves every picture without a file.
    fw::SetResourceFolder(QDir(resources()).filePath(QStringLiteral("missing")));
    EXPECT_EQ(Splash2010(), nullptr);
    EXPECT_EQ(China(), nullptr);
}
