#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Reads a PDF back with poppler-utils (pdfinfo, pdftotext, pdftoppm), as a person would see it.
namespace FvPdf {

struct Word
{
    QString text;
    QRectF box; // in points, from the page's top left
};

struct Page
{
    QSizeF size; // in points
    QList<Word> words;
};

// Empty when the tool failed.
QString info(const QString &aPdf);
int pageCount(const QString &aPdf);
// As pdfinfo gives it: "595 x 842 pts (A4)" (portrait), "842 x 595 pts (A4)" (landscape).
QString pageSize(const QString &aPdf);
// The names of the fonts the PDF embeds, as pdffonts gives them ("OpenSans-Bold").
QStringList embeddedFonts(const QString &aPdf);
// The text in reading order, keeping the layout; aPage 0: all pages.
QString text(const QString &aPdf, int aPage = 0);
// Every page with the box of every word.
QList<Page> pages(const QString &aPdf);
// One page as an image at aDpi.
QImage image(const QString &aPdf, int aPage, int aDpi);

// The heights (in points, from the page's top) of the horizontal rules drawn across most of
// the page's width on page aPage (from 1), top to bottom.
QList<double> horizontalRules(const QString &aPdf, int aPage);

// Pairs of words on a page whose boxes overlap (shrunk by aTolerance points on every side),
// as "first / second"; and words that a rule at one of aRules runs through.
QStringList overprinted(const Page &aPage, double aTolerance);
QStringList crossedByRules(const Page &aPage, const QList<double> &aRules, double aTolerance);

// The lines of aText that hold aNeedles one after the other, in this order; the first
// needle not found after the one before it, or empty when all were found.
QString missingInOrder(const QString &aText, const QStringList &aNeedles);

} // namespace FvPdf
