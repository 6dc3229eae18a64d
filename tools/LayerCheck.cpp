// Linked with the whole of one library and only the libraries it declares: building it proves
// that the library calls nothing outside the layers it may use (a core library nothing of the
// GUI, a feature nothing of another feature's forms, nothing at all of the main window).
int main()
{
    return 0;
}
