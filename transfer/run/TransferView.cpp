/*
 * Gives the interface's virtual destructor its single definition, outside the header.
 */
#include "transfer/run/TransferView.h"

TransferView::~TransferView() = default;
