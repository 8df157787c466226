// Placeholder until the console's commands are built: it only states that it cannot run yet.
#include <iostream>

int main()
{
    std::cout << "tovrek7_test: the service console's commands are not built yet.\n";
    return 1;
}
