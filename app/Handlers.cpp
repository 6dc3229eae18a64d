// The main window's handlers under their historic names, each forwarded to the feature that owns it.
#include "app/Unit1.h"

#include "options/OptionsController.h"
#include "printing/PrintingController.h"
#include "tracklist/TrackListController.h"
#include "transfer/TransferController.h"

// Like the methods below, needs its controller to exist already: the pointer is used without a
// test.
void TForm1::AddFile(const QString& path)
{
    m_trackList->AddFile(path);
}
void TForm1::UpdateTotals()
{
    m_trackList->UpdateTotals();
}
void TForm1::D1Click()
{
    m_trackList->D1Click();
}
void TForm1::U1Click()
{
    m_trackList->U1Click();
}
void TForm1::L1Click()
{
    m_trackList->L1Click();
}
void TForm1::M1Click()
{
    m_trackList->M1Click();
}
void TForm1::MP31Click()
{
    m_trackList->MP31Click();
}
void TForm1::C1Click()
{
    m_trackList->C1Click();
}
void TForm1::WriteList(const QString& path)
{
    m_trackList->WriteList(path);
}
void TForm1::S1Click()
{
    m_trackList->S1Click();
}
void TForm1::R1Click()
{
    m_trackList->R1Click();
}
void TForm1::P1Click()
{
    m_trackList->P1Click();
}
// The controller's answer goes back to the caller unchanged.
bool TForm1::ListView1KeyDown(int key, Qt::KeyboardModifiers shift)
{
    return m_trackList->ListView1KeyDown(key, shift);
}
void TForm1::Edit1Change()
{
    m_transfer->Edit1Change();
}
// Also the handler of the menu item C2, so the item and the method have different names.
void TForm1::Button1Click()
{
    m_transfer->Button1Click();
}
void TForm1::T2Click()
{
    m_transfer->T2Click();
}
void TForm1::MP3D1Click()
{
    m_transfer->MP3D1Click();
}
void TForm1::N14Click()
{
    m_transfer->N14Click();
}

void TForm1::N15Click()
{
    m_transfer->N15Click();
}

void TForm1::N16Click()
{
    m_transfer->N16Click();
}

// The four sort commands, N18 to N21, share sortList and differ only in the order they pass.
void TForm1::N18Click()
{
    m_trackList->sortList(ListOrder::FileName);
}

void TForm1::N19Click()
{
    m_trackList->sortList(ListOrder::Folder);
}

void TForm1::N20Click()
{
    m_trackList->sortList(ListOrder::AlbumTrack);
}

void TForm1::N21Click()
{
    m_trackList->sortList(ListOrder::Reversed);
}

// Passes no order along: the window keeps none here, so what to go back to is left to the track
// list.
void TForm1::N22Click()
{
    m_trackList->undoSort();
}
void TForm1::Tool1Click()
{
    m_options->Tool1Click();
}
void TForm1::E1Click()
{
    m_options->E1Click();
}
void TForm1::O1Click()
{
    m_options->O1Click();
}
void TForm1::N31Click()
{
    m_options->N31Click();
}
void TForm1::H2Click()
{
    m_options->H2Click();
}
void TForm1::N10Click()
{
    m_options->N10Click();
}
void TForm1::O2Click()
{
    m_options->O2Click();
}
// Not a click handler, unlike its neighbours; it passes the call on to the options controller.
void TForm1::applyToolMenuRule()
{
    m_options->applyToolMenuRule();
}
// The one method here that goes to the printing controller.
void TForm1::P2Click()
{
    m_printing->P2Click();
}
